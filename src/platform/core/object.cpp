/*
 * Implements the handle through which the program reaches scene nodes. A handle is a node pointer
 * plus a generation number, and node() checks the pair before nearly every access, so a stale
 * handle ends in a Fault and not in a read of a reused slot. Changes to names, tags, activity and
 * lifetime go on to the node's Scene, which keeps its indexes and components in step. Transforms
 * are stored relative to the parent: setters write the local values and call markMoved(), while
 * world values are read through fresh().
 */
#include "platform/core/object.h"

#include "platform/core/node.h"
#include "platform/core/scene.h"

#include <fmt/core.h>

#include <algorithm>

namespace kickstand {

namespace {

Object handleOf(Node* node) {
    return node ? node->handle() : Object();
}

// Searches depth first and does not test the node itself. A match deep below the first child
// therefore wins over a direct child that comes later in the list.
Node* findBelow(const Node& node, std::string_view name) {
    for (Node* child : node.children) {
        if (child->name == name)
            return child;
        if (Node* match = findBelow(*child, name))
            return match;
    }
    return nullptr;
}

/// Division in which a zero scale gives zero, so that a flattened parent spreads no NaN.
Vec3 unscaled(Vec3 value, Vec3 scale) {
    // Value (6, 4, 0) with scale (2, 0, 1) gives (3, 0, 0).
    const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

} // namespace

Object::operator bool() const {
    // Burying a node raises its generation, so a handle made at generation 4 tests false once the
    // node is at 5, even if the slot holds a new object by then.
    return node_ && node_->generation == generation_;
}

Node& Object::node() const {
    if (!*this)
        throw Fault(node_ ? "an object was used after it was destroyed" : "an object was used but never set");
    return *node_;
}

World& Object::world() const {
    return node().scene->world();
}

const std::string& Object::name() const {
    return node().name;
}

Object Object::setName(std::string_view name) const {
    node().scene->rename(node(), name);
    return *this;
}

const std::string& Object::tag() const {
    return node().tag;
}

Object Object::setTag(std::string_view tag) const {
    node().scene->retag(node(), tag);
    return *this;
}

int Object::layer() const {
    return node().layer;
}

Object Object::setLayer(int layer) const {
    node().layer = layer;
    return *this;
}

bool Object::activeSelf() const {
    return node().activeSelf;
}

bool Object::activeInHierarchy() const {
    return node().active;
}

Object Object::setActive(bool active) const {
    node().activeSelf = active;
    // The line above has already checked the handle, so node_ can be used directly from here on.
    node_->scene->settleActivity(*node_);
    return *this;
}

void Object::destroy() const {
    // A second destroy, or one on a stale handle, has no effect instead of faulting.
    if (*this)
        node_->scene->destroy(*node_);
}

Object Object::parent() const {
    return handleOf(node().parent);
}

Object Object::root() const {
    Node* top = &node();
    while (top->parent)
        top = top->parent;
    return top->handle();
}

Object Object::setParent(Object parent, Keep keep) const {
    Node& self = node();
    // Compares with the empty handle instead of testing for false: a destroyed parent is not equal
    // to Object(), so it faults in node() and does not quietly turn this object into a root.
    Node* above = parent == Object() ? nullptr : &parent.node();
    // Starts at the new parent itself, so an object given as its own parent is caught too. Nothing
    // has changed yet when this throws.
    for (const Node* ancestor = above; ancestor; ancestor = ancestor->parent)
        if (ancestor == &self)
            throw Fault(fmt::format("\"{}\" cannot become its own descendant", self.name));

    const bool adopted = above != self.parent;
    // The world values depend on the old parent, so they must be read before the links change.
    const Pose worldPose = pose();
    const Vec3 worldScale = scale();
    self.leaveParent();
    self.parent = above;
    if (above)
        above->children.push_back(&self);
    // With the same parent as before, the object has only moved to the end of the child list; its
    // transform and activity still hold.
    if (!adopted)
        return *this;

    // Needed even though setters follow: they mark the node only if the local numbers change, and
    // equal local numbers under another parent still mean another world pose.
    self.markMoved();
    if (keep == Keep::WorldPose)
        setPose(worldPose).setLocalScale(above ? unscaled(worldScale, parent.scale()) : worldScale);
    self.markReparented();
    self.scene->settleActivity(self);
    return *this;
}

Object Object::addChild(std::string_view name, Vec3 localPosition) const {
    return node().scene->createNode(name, node_).handle().setLocalPosition(localPosition);
}

int Object::childCount() const {
    return int(node().children.size());
}

Object Object::child(int index) const {
    if (Object match = tryChild(index))
        return match;
    throw Fault(fmt::format("\"{}\" has no child {}: it has {}", name(), index, childCount()));
}

Object Object::tryChild(int index) const {
    // The handle is tested first because childCount() faults on an empty one.
    return *this && index >= 0 && index < childCount() ? node_->children[index]->handle() : Object();
}

Object Object::child(std::string_view path) const {
    if (Object match = tryChild(path))
        return match;
    throw Fault(fmt::format("\"{}\" has no child \"{}\"", name(), path));
}

Object Object::tryChild(std::string_view path) const {
    if (!*this)
        return {};
    // "Steer/AxleFront" looks for "Steer" here and passes "AxleFront" on to that child. Without a
    // slash, find gives npos and substr takes the whole text. Only the first child of a given name
    // is followed, so a namesake further on is not tried.
    const std::size_t slash = path.find('/');
    const auto match = std::ranges::find(node_->children, path.substr(0, slash), &Node::name);
    if (match == node_->children.end())
        return {};
    const Object step = (*match)->handle();
    return slash == path.npos ? step : step.tryChild(path.substr(slash + 1));
}

Object Object::descendant(std::string_view wanted) const {
    if (Object match = tryDescendant(wanted))
        return match;
    throw Fault(fmt::format("\"{}\" has no descendant \"{}\"", name(), wanted));
}

Object Object::tryDescendant(std::string_view name) const {
    return *this ? handleOf(findBelow(*node_, name)) : Object();
}

std::vector<Object> Object::children() const {
    std::vector<Object> handles;
    for (Node* child : node().children)
        handles.push_back(child->handle());
    return handles;
}

std::vector<Object> Object::subtree() const {
    std::vector<Object> handles;
    node().walk([&](Node& each) { handles.push_back(each.handle()); });
    return handles;
}

Vec3 Object::localPosition() const {
    return node().local.position;
}

Quat Object::localRotation() const {
    return node().local.rotation;
}

Vec3 Object::localScale() const {
    return node().localScale;
}

Object Object::setLocalPosition(Vec3 position) const {
    if (position != node().local.position) {
        node_->local.position = position;
        node_->markMoved();
    }
    return *this;
}

Object Object::setLocalRotation(Quat rotation) const {
    // Goes through setLocalPose so that the rotation is normalized there.
    return setLocalPose({localPosition(), rotation});
}

Object Object::setLocalScale(Vec3 scale) const {
    if (scale != node().localScale) {
        node_->localScale = scale;
        node_->markMoved();
    }
    return *this;
}

Object Object::setLocalPose(const Pose& pose) const {
    Pose& local = node().local;
    // Compared before normalizing, so setting the stored rotation again changes nothing and marks
    // nothing as moved.
    const bool turned = pose.rotation != local.rotation;
    if (turned)
        local.rotation = glm::normalize(pose.rotation);
    if (turned || pose.position != local.position) {
        local.position = pose.position;
        node_->markMoved();
    }
    return *this;
}

Vec3 Object::position() const {
    return node().fresh().pose.position;
}

Quat Object::rotation() const {
    return node().fresh().pose.rotation;
}

Vec3 Object::scale() const {
    return node().fresh().scale;
}

Object Object::setPosition(Vec3 position) const {
    return setLocalPosition(node().parent ? parent().inverseTransformPoint(position) : position);
}

Object Object::setRotation(Quat rotation) const {
    // Takes the parent's turn off first: 120 degrees in the world below a parent at 90 about the
    // same axis is 30 locally.
    return setLocalRotation(node().parent ? inverse(parent().rotation()) * rotation : rotation);
}

Object Object::setPose(const Pose& pose) const {
    const Object above = parent();
    if (!above)
        return setLocalPose(pose);
    return setLocalPose(
        {above.inverseTransformPoint(pose.position), inverse(above.rotation()) * pose.rotation});
}

Vec3 Object::transformPoint(Vec3 localPoint) const {
    const Node& self = node().fresh();
    // Scale, then turn, then move. With scale (2, 1, 1), no rotation and position (5, 0, 0), the
    // local point (1, 0, 0) lands at (7, 0, 0); inverseTransformPoint undoes the steps in reverse
    // order.
    return self.pose.position + self.pose.rotation * (self.scale * localPoint);
}

Vec3 Object::inverseTransformPoint(Vec3 worldPoint) const {
    const Node& self = node().fresh();
    return unscaled(inverse(self.pose.rotation) * (worldPoint - self.pose.position), self.scale);
}

std::span<Component* const> Object::components() const {
    return node().components;
}

void Object::send(std::string_view operation) const {
    node().scene->behaviours().send(*this, operation);
}

Component& Object::attach(Component* owned) const {
    // Takes ownership before node() can throw, so a component meant for a dead object is still
    // freed.
    std::unique_ptr<Component> component(owned);
    Node& self = node();
    return self.scene->attach(self, std::move(component));
}

void Object::throwMissing(const std::type_info& type) const {
    throw Fault(fmt::format("\"{}\" has no {}", name(), typeName(type)));
}

} // namespace kickstand
