// What an Object handle points to. Private to core/.
#pragma once

#include "platform/core/component.h"

namespace kickstand {

class Scene;

struct Node {
    Scene* scene = nullptr;
    std::uint32_t generation = 0;
    std::uint64_t serial = 0; ///< Order of creation; look-ups prefer the oldest.
    bool alive = false;

    std::string name;
    std::string tag{kUntagged};
    int layer = 0;
    bool activeSelf = true;
    bool active = true; ///< Itself and all its ancestors.

    Node* parent = nullptr;
    std::vector<Node*> children;
    std::vector<Component*> components; ///< Owned; the scene frees them.

    Pose local;
    Vec3 localScale{1};

    // The world transform is worked out when it is read. Below a stale node, every node is stale.
    Pose pose;
    Vec3 scale{1};
    bool stale = true;

    Object handle() { return {this, generation}; }

    Node& fresh() {
        if (stale)
            refresh();
        return *this;
    }
    void refresh();
    void markMoved();
    void markReparented();
    void leaveParent();

    /// Visits this node and then its descendants. The visitor must leave the tree's shape alone.
    template <class Visitor>
    void walk(Visitor&& visit) {
        visit(*this);
        for (Node* child : children)
            child->walk(visit);
    }
};

/// A class's name as the source spells it, for messages.
std::string typeName(const std::type_info& type);

} // namespace kickstand
