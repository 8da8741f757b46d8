/*
 * Owns the nodes and components of a world and carries them from creation to release. Nodes live
 * in pooled slots, and the active ones are also listed by name and by tag. Any change to a
 * component's standing goes through settle(), which compares what should be with what the
 * component was last told and calls the matching callbacks. Destroying is done in two stages:
 * burying makes handles stale at once, and freeDestroyed() later releases the memory and recycles
 * node slots. Callbacks may change the scene, so components are first gathered as Refs and tested
 * again just before use.
 */
#include "platform/core/scene.h"

#include "platform/core/node.h"
#include "platform/core/string_map.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>

namespace kickstand {

namespace {

/// Slots that stay where they are for the life of the world, so that a stale handle can still be checked.
template <class Slot>
struct Pool {
    // A deque that grows at its end leaves its elements where they are, so pointers to slots stay
    // valid.
    std::deque<Slot> slots;
    std::vector<Slot*> free;

    Slot& take() {
        if (free.empty())
            return slots.emplace_back();
        Slot& slot = *free.back();
        free.pop_back();
        return slot;
    }
};

/// Active objects by name or by tag, oldest first.
class Index {
public:
    std::span<Node* const> operator[](std::string_view key) const {
        const auto entry = entries_.find(key);
        return entry == entries_.end() ? std::span<Node* const>() : entry->second;
    }

    void add(const std::string& key, Node& node) {
        std::vector<Node*>& nodes = entries_[key];
        // Inserting by serial puts a reactivated object back in its old place: 5 goes between 3
        // and 9, not behind them.
        nodes.insert(placeOf(node, nodes), &node);
    }

    void remove(const std::string& key, Node& node) {
        std::vector<Node*>& nodes = entries_[key];
        // The node must be listed under this key, because whatever stands at its place is erased
        // without a check.
        nodes.erase(placeOf(node, nodes));
    }

private:
    static std::vector<Node*>::iterator placeOf(const Node& node, std::vector<Node*>& nodes) {
        return std::ranges::lower_bound(nodes, node.serial, {}, &Node::serial);
    }

    StringMap<std::vector<Node*>> entries_;
};

std::vector<Object> handlesOf(std::span<Node* const> nodes) {
    std::vector<Object> handles;
    handles.reserve(nodes.size());
    for (Node* node : nodes)
        handles.push_back(node->handle());
    return handles;
}

void appendComponents(const Node& node, std::vector<Ref<Component>>& list) {
    list.insert(list.end(), node.components.begin(), node.components.end());
}

bool isBehaviour(const Ref<Component>& component) {
    return dynamic_cast<Behaviour*>(component.tryGet()) != nullptr;
}

} // namespace

struct Scene::Storage {
    Pool<Node> nodes;
    Pool<Lifeline> lifelines;
    Index byName;
    Index byTag;
    std::vector<Node*> deadNodes;
    std::vector<std::unique_ptr<Component>> deadComponents;
    std::uint64_t nextSerial = 0;

    void list(Node& node) {
        byName.add(node.name, node);
        if (node.tag != kUntagged)
            byTag.add(node.tag, node);
    }

    void unlist(Node& node) {
        byName.remove(node.name, node);
        if (node.tag != kUntagged)
            byTag.remove(node.tag, node);
    }

    void relabel(Node& node, std::string& label, std::string_view text) {
        // The index is keyed by the label, so the node has to leave it under the old text before
        // the label changes. An inactive node is in no index and just takes the new text.
        if (node.active)
            unlist(node);
        label = text;
        if (node.active)
            list(node);
    }

    void bury(Node& node) {
        ++node.generation;
        node.alive = false;
        // The slot waits here and is not reused before freeDestroyed().
        deadNodes.push_back(&node);
    }
};

Scene::Scene(World& world, const Clock& clock, Log& log)
    : world_(world), behaviours_(clock, log), storage_(std::make_unique<Storage>()) {}

// Defined here because Storage is a complete type only in this file, and unique_ptr needs that to
// delete it.
Scene::~Scene() = default;

Object Scene::create(std::string_view name, Vec3 position) {
    return createNode(name, nullptr).handle().setLocalPosition(position);
}

Object Scene::instantiate(const Template& recipe, const Pose& pose) {
    if (!recipe)
        throw Fault("a template was copied that was never set");
    const Object copy = create(recipe.name + "(Clone)");
    build([&] {
        recipe.build(copy);
        // Still inside the builder, so the copy stands in its final place before its components
        // are settled.
        copy.setPose(pose);
    });
    return copy;
}

void Scene::build(const std::function<void()>& builder) {
    // Builders may nest. Only the end of the outermost one wakes anything, so a template
    // instantiated inside another waits for the whole tree.
    ++builders_;
    try {
        builder();
    } catch (...) {
        if (--builders_ == 0)
            unbuilt_.clear(); // half a tree never wakes
        throw;
    }
    if (--builders_ == 0)
        wakeBuilt();
}

void Scene::wakeBuilt() {
    std::vector<Node*> trees;
    for (const Ref<Component>& component : std::exchange(unbuilt_, {}))
        if (component)
            trees.push_back(component->object().root().node_);
    std::ranges::sort(trees, {}, &Node::serial);
    // Sorting has put equal roots side by side, which unique needs. Each tree is then walked once,
    // however many components it gained.
    trees.erase(std::unique(trees.begin(), trees.end()), trees.end());

    std::vector<Ref<Component>> built;
    for (Node* tree : trees)
        tree->walk([&](Node& node) {
            for (Component* component : node.components)
                if (!std::exchange(component->built_, true))
                    built.emplace_back(component);
        });
    settle(std::move(built));
}

Object Scene::find(std::string_view name) const {
    if (Object match = tryFind(name))
        return match;
    throw Fault(fmt::format("no active object is named \"{}\"", name));
}

Object Scene::tryFind(std::string_view name) const {
    const auto matches = storage_->byName[name];
    return matches.empty() ? Object() : matches.front()->handle();
}

std::vector<Object> Scene::findAll(std::string_view name) const {
    return handlesOf(storage_->byName[name]);
}

std::vector<Object> Scene::findTagged(std::string_view tag) const {
    return handlesOf(storage_->byTag[tag]);
}

std::vector<Object> Scene::roots() {
    std::vector<Node*> found;
    for (Node& node : storage_->nodes.slots)
        if (node.alive && !node.parent)
            found.push_back(&node);
    // Slots are reused, so their order in the pool says nothing about age; the serial does.
    std::ranges::sort(found, {}, &Node::serial);
    return handlesOf(found);
}

std::size_t Scene::objectCount() const {
    // With 10 slots, 3 of them free and 2 waiting to be freed, 5 objects exist.
    return storage_->nodes.slots.size() - storage_->nodes.free.size() - storage_->deadNodes.size();
}

Node& Scene::createNode(std::string_view name, Node* parent) {
    Node& node = storage_->nodes.take();
    node.scene = this;
    node.serial = storage_->nextSerial++;
    node.alive = true;
    node.name = name;
    node.parent = parent;
    if (parent) {
        parent->children.push_back(&node);
        // A child made below an inactive parent starts inactive and so stays out of the indexes.
        node.layer = parent->layer;
        node.active = parent->active;
    }
    if (node.active)
        storage_->list(node);
    return node;
}

void Scene::rename(Node& node, std::string_view name) {
    storage_->relabel(node, node.name, name);
}

void Scene::retag(Node& node, std::string_view tag) {
    storage_->relabel(node, node.tag, tag);
}

void Scene::settleActivity(Node& top) {
    const auto shouldBeActive = [](const Node& node) {
        return node.activeSelf && (!node.parent || node.parent->active);
    };
    if (top.active == shouldBeActive(top))
        return;

    std::vector<Ref<Component>> affected;
    // A node's activity depends on its parent's flag, so parents must be visited before their
    // children. Returning early skips only that node: a child that was switched off itself stays
    // as it is.
    top.walk([&](Node& node) {
        if (node.active == shouldBeActive(node))
            return;
        node.active = !node.active;
        node.active ? storage_->list(node) : storage_->unlist(node);
        appendComponents(node, affected);
    });
    // Callbacks run only after all flags and indexes agree, so none of them sees a half-switched
    // tree.
    settle(std::move(affected));
}

void Scene::destroy(Node& top) {
    const Object handle = top.handle();
    std::vector<Ref<Component>> dying;
    top.walk([&](Node& node) { appendComponents(node, dying); });
    for (const Ref<Component>& component : dying)
        if (component && std::exchange(component->built_, false) && component->born_)
            component->onDeath();
    // An onDeath callback may have destroyed this same object, in which case the work is already
    // done.
    if (!handle)
        return;

    // Takes the tree out of the indexes and disables its live components while the nodes are still
    // valid.
    handle.setActive(false);
    top.leaveParent();
    top.walk([&](Node& node) {
        for (Component* component : node.components)
            bury(*component);
        storage_->bury(node);
    });
}

Component& Scene::attach(Node& node, std::unique_ptr<Component> owned) {
    Component& component = *node.components.emplace_back(owned.release());
    component.object_ = node.handle();
    component.world_ = &world_;
    component.lifeline_ = &storage_->lifelines.take();
    if (builders_ > 0) {
        unbuilt_.emplace_back(component);
    } else {
        component.built_ = true;
        settle(component);
    }
    return component;
}

void Scene::remove(Component& component) {
    if (std::exchange(component.built_, false) && component.born_)
        component.onDeath();
    // bury() clears the lifeline, so a null one means that onDeath has already led to this
    // component's removal.
    if (!component.lifeline_)
        return;
    settle(component);
    std::erase(component.object_.node_->components, &component);
    bury(component);
}

void Scene::settle(std::vector<Ref<Component>> components) {
    // The partition is stable, so hierarchy order holds within both groups.
    std::ranges::stable_partition(components, std::not_fn(isBehaviour));
    for (const Ref<Component>& component : components)
        if (component)
            settle(*component);
}

void Scene::settle(Component& component) {
    const bool present = component.built_ && component.object_.node_->active;
    if (const bool live = present && component.enabled_; live != component.live_) {
        // Recorded before the callback, so that a nested settle() does not repeat it.
        component.live_ = live;
        live ? component.onEnable() : component.onDisable();
    }
    // Birth comes once, the first time the component is built and its object active. It does not
    // depend on enabled_: a disabled component gets onBirth without onEnable.
    if (present && !std::exchange(component.born_, true))
        component.onBirth();
}

void Scene::bury(Component& component) {
    ++component.lifeline_->generation;
    storage_->lifelines.free.push_back(std::exchange(component.lifeline_, nullptr));
    // Owned here until freeDestroyed(), so a component can be removed from within one of its own
    // methods.
    storage_->deadComponents.emplace_back(&component);
}

void Scene::freeDestroyed() {
    storage_->deadComponents.clear();
    for (Node* node : storage_->deadNodes) {
        *node = Node{.generation = node->generation};
        storage_->nodes.free.push_back(node);
    }
    storage_->deadNodes.clear();
}

void Scene::clear() {
    behaviours_.clear();
    std::deque<Node>& nodes = storage_->nodes.slots;
    for (Node& node : nodes)
        if (node.alive)
            for (Component* component : node.components) {
                // With built_ false, settle() can only disable; onDeath is not called on this
                // path. Everything is disabled before the next loop buries anything.
                component->built_ = false;
                settle(*component);
            }
    for (Node& node : nodes)
        if (node.alive) {
            for (Component* component : node.components)
                bury(*component);
            storage_->bury(node);
        }
    // The nodes were not unlisted one by one, so both indexes are emptied whole before the slots
    // are reset.
    storage_->byName = {};
    storage_->byTag = {};
    freeDestroyed();
}

} // namespace kickstand
