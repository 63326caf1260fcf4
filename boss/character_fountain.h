#pragma once
// The fountain: the boss of the forest's boss room. It flies through
// everything and never hurts by touch: only its shots do. After an intro it
// repeats one cycle: it surfaces at the bottom of the room on the left or
// the right, rises, hovers while it fires one of six shot patterns (or
// dives round the room dropping orbs), sinks out of the room and waits
// unseen and unhittable for a second before it picks the next. Its hits
// give short invulnerability instead of a hurt state (the shared boss
// rule); the killing blow's type picks the room's clear, or a fade that
// hands the heroine to the second lizardman house. The heroine's defeat by
// one of its shots moves it through rows 380-388 of her sequence.
#include "boss/character_boss.h"
#include "boss/minion_list.h"

class CCharacterFountain : public CCharacterBoss {
public:
    CCharacterFountain();

    void ChangeState(int32_t state) override;
    void OnState110() override;

    static const CMotionTable& SharedMotionTable();

    // The shots it steers after making them, by place.
    const CMinionList& Minions() const { return m_minions; }

protected:
    void Behave() override;

private:
    void ChooseAttack();
    // Surfacing at the bottom of the room for the attacks 240-320.
    void Surface();
    // The rise, hover and sink of the attack that starts at `first` and
    // sinks in the rows `sink` and `sink` + 1.
    void OnCourse(int32_t first, int32_t sink);
    void OnStateAttack340();
    // A shot in `state` at world or screen (x, y), with this fountain's
    // team, appended to the main list and to the minion list.
    CCharacter* Minion(int32_t state, int32_t x, int32_t y);
    // Requests `state` on the minions at the given places (1-based).
    void Command(std::initializer_list<int32_t> places, int32_t state);
    // A turning shot launched away from the heroine, turned by k
    // sixteenths of pi, at the given speed.
    void TurningShot(int32_t k, int32_t speed);
    // The dive's orb on every tenth frame, and the release of all at once.
    void DropOrb();
    void ReleaseOrbs();

    CMinionList m_minions;
};
