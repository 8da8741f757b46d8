#pragma once

#include "platform/core/behaviour.h"

namespace kickstand {

/// A prize that pays once and is then gone from every later ride. Its trigger is tagged "hiddenitem".
class hiddenitem : public Behaviour {
public:
    int itemnumber = 0;  ///< 1..10.
    bool pyorii = false; ///< "Spins".

    /// "Touches": the bike collects it.
    void koskee();

    /// Spins only while the bike is near.
    void checkifgo();

    void start() override;
    void fixedUpdate() override;
    Operations operations() const override;

private:
    Sequence findparts();
    std::string foundKey() const;

    Object mopo;
    float distance = 0; ///< To the bike, when it was last seen.
};

} // namespace kickstand
