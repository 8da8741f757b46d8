/*
 * Keeps the list of live animators, which Animator, as a friend, joins and leaves by itself.
 */
#pragma once

#include "platform/core/component_list.h"

namespace kickstand {

class Animator;
class World;

/// Runs the live animators.
class Animation {
public:
    explicit Animation(World& world) : world_(world) {}

    void update();

private:
    friend class Animator;

    World& world_;
    ComponentList<Animator> animators_;
};

} // namespace kickstand
