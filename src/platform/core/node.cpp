/*
 * Works out world transforms on demand: markMoved flags a subtree as stale, and refresh rebuilds a
 * node from its parent, bringing stale ancestors up to date first.
 */
#include "platform/core/node.h"

#include <cxxabi.h>

#include <cstdlib>

namespace kickstand {

void Node::refresh() {
    if (parent) {
        const Node& above = parent->fresh();
        pose = {above.pose.position + above.pose.rotation * (above.scale * local.position),
                above.pose.rotation * local.rotation};
        scale = above.scale * localScale;
    } else {
        pose = local;
        scale = localScale;
    }
    stale = false;
}

void Node::markMoved() {
    if (stale)
        return;
    // Set before the children are visited, so a component that reads its pose in onMoved gets one
    // built from this node's new values.
    stale = true;
    for (Node* child : children)
        child->markMoved();
    for (Component* component : components)
        if (component->live_)
            component->onMoved();
}

void Node::markReparented() {
    walk([](Node& node) {
        for (Component* component : node.components)
            if (component->live_)
                component->onReparented();
    });
}

void Node::leaveParent() {
    if (parent)
        std::erase(parent->children, this);
    parent = nullptr;
}

std::string typeName(const std::type_info& type) {
    constexpr std::string_view kNamespace = "kickstand::";
    char* spelled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    // If demangling fails it returns null, and the raw name is used; free accepts the null.
    std::string name = spelled ? spelled : type.name();
    std::free(spelled);
    return name.starts_with(kNamespace) ? name.substr(kNamespace.size()) : name;
}

} // namespace kickstand
