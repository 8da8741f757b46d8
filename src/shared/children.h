#pragma once

#include "platform/core/object.h"

namespace kickstand {

/// Of the children `first` to `last`, makes `shown` active and the others inactive.
inline void showOnlyChild(Object holder, int shown, int first, int last) {
    for (int index = first; index <= last; ++index)
        holder.child(index).setActive(index == shown);
}

} // namespace kickstand
