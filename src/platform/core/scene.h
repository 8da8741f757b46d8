#pragma once

#include "platform/core/behaviours.h"

#include <memory>

namespace kickstand {

/// All the objects that exist now: it makes them, finds them, wakes them and frees them.
class Scene {
public:
    Scene(World& world, const Clock& clock, Log& log);
    ~Scene();

    World& world() const { return world_; }
    Behaviours& behaviours() { return behaviours_; }

    /// A new root object.
    Object create(std::string_view name, Vec3 position = {});

    /// A copy named after its template, with "(Clone)" behind. Its behaviours wake before this returns.
    Object instantiate(const Template& recipe, const Pose& pose = {});

    /// Runs `builder`, and only then wakes the components that it added, in hierarchy order.
    void build(const std::function<void()>& builder);

    /// The oldest active object of that name.
    Object find(std::string_view name) const;
    Object tryFind(std::string_view name) const;

    /// Active objects, oldest first.
    std::vector<Object> findAll(std::string_view name) const;
    std::vector<Object> findTagged(std::string_view tag) const;

    /// Every object without a parent, active or not, oldest first. It searches the whole scene.
    std::vector<Object> roots();

    std::size_t objectCount() const;

    /// Frees what was destroyed in this frame.
    void freeDestroyed();

    /// Ends every object.
    void clear();

private:
    friend class Component;
    friend class Object;

    struct Storage;

    Node& createNode(std::string_view name, Node* parent);
    void rename(Node& node, std::string_view name);
    void retag(Node& node, std::string_view tag);
    void settleActivity(Node& node);
    void destroy(Node& node);

    Component& attach(Node& node, std::unique_ptr<Component> component);
    void remove(Component& component);

    /// Brings components in line with their objects: engine components first, then behaviours.
    void settle(std::vector<Ref<Component>> components);
    void settle(Component& component);
    void wakeBuilt();
    void bury(Component& component);

    World& world_;
    Behaviours behaviours_;
    std::unique_ptr<Storage> storage_;
    std::vector<Ref<Component>> unbuilt_;
    int builders_ = 0;
};

} // namespace kickstand
