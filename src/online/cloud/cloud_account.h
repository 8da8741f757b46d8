// The game's account with the cloud backend: the online rankings, and the coin copy that shares its sign-in.
#pragma once

#include "platform/cloud/cloud.h"
#include "platform/core/behaviour.h"
#include "platform/ui/image.h"

namespace kickstand {

/// On "cloud", in the garage and on the endless road. Each ranking runs as a chain of requests, each step
/// started by the answer to the one before: sign in with the player's name, post the record if there is one,
/// set the name that the lists show, and read the top of the list into the ranking window.
///
/// A chain that fails takes its waiting overlay away and says "Try again later" on "rankingstatus". Each
/// showing of a list first clears what any earlier showing left, so it shows its own entries, once.
class CloudAccount : public Behaviour {
public:
    static constexpr std::string_view kWaitingTag = "loading";
    static constexpr std::string_view kRowTag = "dailytag";
    static constexpr std::string_view kPreparedRowName = "rankingrow";
    static constexpr std::string_view kTryAgain = "Try again later";

    std::string email = "0"; ///< The identifier of the latest sign-in.
    std::string coins = "0"; ///< As the coin copy last read it.
    std::string password = "0";
    int howmanys = 1; ///< The row being filled.
    std::vector<Object> respawns;

    Template loading;      ///< The waiting overlay.
    Object rankingcontent; ///< The parent of the rows.
    Template rankprefab;   ///< A row of the wheelie and endo lists: picture, place, and name with value.
    Template rankingrow;   ///< A prepared row of the drift and lap-time lists: one text.
    Vec3 firstrow;         ///< Where the first row stands in `rankingcontent`.
    Vec3 rowstep;          ///< From one row to the next.
    std::vector<Sprite> mopokuvat; ///< A picture of each bike model, by its number.

    Operations operations() const override;

    // The starts of the wheelie, drift, endo and endless chains; without a name, the name window opens.
    void gotoleadernow();
    void gotoleadernow3();
    void gotoleadernow4();
    void gotoleadernow4b();

    // Sign-ins, and their successes.
    void loginpilveenjalatausldeader();
    void loginpilveenjalatausldeader2();
    void loginpilveenjalatausldeader3();
    void loginpilveenjalatausldeader3b();
    void OnLoginSuccess3();
    void OnLoginSuccess3a();
    void OnLoginSuccess3b();
    void OnLoginSuccess3c();
    void OnLoginFailure(const std::string& report);

    // Posts of the records: wheelie, drift, endo, endless and lap time.
    void savetaleaderboard();
    void savetaleaderboard2();
    void savetaleaderboard2c();
    void savetaleaderboard2cc();
    void savetaleaderboard2b();

    // The names that the lists show.
    void paivitanimi();
    void paivitanimi2();
    void paivitanimi3c();
    void paivitanimi3cc();
    void paivitanimi3();

    // Two seconds, and then the wheelie, endo or endless list.
    Sequence savettaa3cccc();
    Sequence savettaa3ccc();
    Sequence savettaa3cc();

    // Reads of the wheelie, drift, endo, endless and lap-time lists.
    void lataaleaderboard();
    void lataaleaderboard2();
    void lataaleaderboard3c();
    void lataaleaderboard3cc();
    void lataaleaderboard3();
    void FailureCallback(const std::string& report);

    // The name window. Its save goes on with the wheelie ranking; the second save only keeps the name.
    void opennamemenu();
    void savename();
    void savename2();

    // The coin copy (coin_backup.cpp), filed under the platform sign-in of "rankingbutton": backup and
    // restore, their sign-ins' successes, and the write and the read of the copy.
    enum class CoinCopy { Idle, Working, BackedUp, NothingStored, Failed };
    void reggauspilveenjatallennus();
    void loginpilveenjalataus();
    void OnLoginSuccess();
    void OnLoginSuccess2();
    void tallennarahat();
    void lataarahat();

    /// How the latest backup or restore went, for the window that started it.
    CoinCopy coinCopy() const { return coinCopy_; }

    /// Whether the name window is open because a ranking asked for a name.
    bool awaitsName() const { return awaitsName_; }
    void forgetName() { awaitsName_ = false; }

private:
    enum class Board { Wheelie, Drift, Endo, Endless, LapTime };
    struct Rules;
    static const Rules& rulesOf(Board board);

    void begin(void (CloudAccount::*signIn)());
    void signInFor(void (CloudAccount::*succeeded)());
    void post(Board board, void (CloudAccount::*rename)());
    void rename(Board board);
    void afterName(Board board);
    void readLater(Board board);
    void read(Board board);

    Sequence waitThenRead(Board board);
    void show(Board board, const Leaderboard& result);
    void showRows(Board board, const Leaderboard& result);
    void showTextRows(Board board, const Leaderboard& result);
    void showLines(const Leaderboard& result);
    void writeOwnRecord(Board board) const;
    void openWindow() const;
    Object preparedRow(int index);
    void clearShowing();

    void showWaiting();
    void giveUp();
    void logSignInFailure(const std::string& report);

    void signInForCopy(void (CloudAccount::*succeeded)());
    void restoreCoins(const UserData& data);
    void copyFailed(std::string_view line, const std::string& report);
    void storeName();

    CloudSession session_;
    bool awaitsName_ = false;
    CoinCopy coinCopy_ = CoinCopy::Idle;
};

} // namespace kickstand
