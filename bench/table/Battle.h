// The table at its worst, kept so for as long as it is measured: the largest formation across the screen and
// four seats firing as fast as it takes to keep 200 bullets in flight. Every fish, shot, hit and catch is a message
// between game and server.
#pragma once

#include "bench/table/Rig.h"

namespace bench {

class Battle {
public:
    /// Sends that many copies of the formation into the rig's table, and waits until they have swum in.
    Battle(Rig& rig, int formations);
    ~Battle();

    /// Before each frame: fires what is missing from the 200.
    void reinforce();

    int fishCount() const;
    int fishOnScreen() const;
    int bulletCount() const;
    /// Since the battle began.
    int shots() const { return m_shots; }
    int catches() const { return m_catches; }

private:
    void noteCatches();
    /// From the next seat in turn, `aim` degrees from straight ahead.
    void fire(server::Table& table, float aim);

    Rig& m_rig;
    int m_frames = 0;
    int m_shots = 0;
    int m_catches = 0;
    std::vector<int> m_seenOnScreen;
};

} // namespace bench
