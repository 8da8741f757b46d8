/*
 * Puts four phones in one circuit room and checks, for each pair, that one phone's copy of the
 * other's bike stands within a metre of the real one. Bikes are matched by network view number,
 * which the rider's own bike and its copies share.
 */
#include "online/race_bike.h"
#include "platform/rooms/network_view.h"
#include "room_race.h"

namespace kickstand {
namespace {

TEST_F(RoomRace, EachPhoneSeesTheOtherThreeRide) {
    for (int model : {1, 2, 5, 1})
        addPhone(model);
    gather("touchonline2");
    runSeconds(2);
    for (Phone& phone : phones) {
        EXPECT_TRUE(phone.world.tryFind("mopo"));
        for (Phone& other : phones) {
            if (&other == &phone)
                continue;
            const int view = other.bike().get<NetworkView>().number();
            bool found = false;
            for (const Object copy : phone.world.scene().findTagged("player"))
                if (copy.get<NetworkView>().number() == view) {
                    found = true;
                    // Both positions are read between frames, and the metre allows for the copy's
                    // lag.
                    EXPECT_TRUE(isNear(copy.position(), other.bike().position(), 1));
                }
            EXPECT_TRUE(found);
        }
    }
}

} // namespace
} // namespace kickstand
