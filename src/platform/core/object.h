#pragma once

#include "platform/core/fault.h"
#include "platform/core/math.h"

#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace kickstand {

class Component;
class World;
struct Node;

inline constexpr std::string_view kUntagged = "Untagged";

/// What stays as it was when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A handle to a thing in the scene: a name, a tag, a transform, children and components.
///
/// It tests false when it is empty or the object has been destroyed, and using it then is a fault. Look-ups
/// come in pairs: the plain one faults when nothing is there, and the `try` one gives an empty result (also
/// on an empty handle, so that guarded look-ups chain). Setters return the object, so that builders chain.
class Object {
public:
    Object() = default;

    explicit operator bool() const;
    bool operator==(const Object&) const = default;

    World& world() const;

    const std::string& name() const;
    Object setName(std::string_view name) const;
    const std::string& tag() const;
    Object setTag(std::string_view tag) const;

    /// 0..31. Rays and cameras choose what they see by layer.
    int layer() const;
    Object setLayer(int layer) const;

    bool activeSelf() const;

    /// Active itself, and so is every ancestor.
    bool activeInHierarchy() const;
    Object setActive(bool active) const;

    /// Removes the object and its descendants from look-ups, child lists and physics at once. Does nothing on
    /// an empty handle.
    void destroy() const;

    /// Empty for a root.
    Object parent() const;
    Object root() const;

    /// The object becomes the last child of `parent`, or a root when `parent` is empty.
    Object setParent(Object parent, Keep keep = Keep::WorldPose) const;
    Object addChild(std::string_view name, Vec3 localPosition = {}) const;

    int childCount() const;
    Object child(int index) const;
    Object tryChild(int index) const;

    /// A direct child by name, or a descendant by a path such as "Steer/AxleFront"; active or not.
    Object child(std::string_view path) const;
    Object tryChild(std::string_view path) const;

    /// The first object of that name at any depth below this one; active or not.
    Object descendant(std::string_view name) const;
    Object tryDescendant(std::string_view name) const;

    std::vector<Object> children() const;

    /// This object and everything below it, in hierarchy order.
    std::vector<Object> subtree() const;

    Vec3 localPosition() const;
    Quat localRotation() const;
    Vec3 localEulerAngles() const { return kickstand::eulerAngles(localRotation()); }
    Vec3 localScale() const;
    Object setLocalPosition(Vec3 position) const;
    Object setLocalRotation(Quat rotation) const;
    Object setLocalEulerAngles(Vec3 angles) const { return setLocalRotation(euler(angles)); }
    Object setLocalScale(Vec3 scale) const;
    Object setLocalPose(const Pose& pose) const;

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return kickstand::eulerAngles(rotation()); }
    Pose pose() const { return {position(), rotation()}; }
    Object setPosition(Vec3 position) const;
    Object setRotation(Quat rotation) const;
    Object setEulerAngles(Vec3 angles) const { return setRotation(euler(angles)); }
    Object setPose(const Pose& pose) const;

    /// The product of the scales from the root down. A scale acts along each descendant's own axes.
    Vec3 scale() const;
    Mat4 matrix() const { return transformMatrix(position(), rotation(), scale()); }

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }
    Vec3 transformPoint(Vec3 localPoint) const;
    Vec3 inverseTransformPoint(Vec3 worldPoint) const;

    /// Moves along, or turns about, the object's own axes.
    Object translate(Vec3 offset) const { return setPosition(position() + rotation() * offset); }
    Object rotate(Vec3 angles) const { return setLocalRotation(localRotation() * euler(angles)); }
    Object lookAt(Vec3 worldPoint) const { return setRotation(lookRotation(worldPoint - position())); }

    /// Attaches a new component. Inside a builder it wakes when the whole tree exists; elsewhere at once.
    template <class T, class... Args>
    T& add(Args&&... args) const;

    template <class T>
    T& get() const;
    template <class T>
    T* tryGet() const;

    /// Every `T` on this object and below it, active or not, in hierarchy order.
    template <class T>
    std::vector<T*> getAllBelow() const;

    std::span<Component* const> components() const;

    /// Calls the operation of that name on every behaviour here that has one. Reaching none is a fault.
    void send(std::string_view operation) const;

private:
    friend class Scene;
    friend struct Node;

    Object(Node* node, std::uint32_t generation) : node_(node), generation_(generation) {}

    Node& node() const;
    Component& attach(Component* owned) const;
    [[noreturn]] void throwMissing(const std::type_info& type) const;

    Node* node_ = nullptr;
    std::uint32_t generation_ = 0;
};

} // namespace kickstand
