#pragma once
// Particles: afterimages, the hit spark, falling and spinning pieces,
// fluttering and shrinking puffs, dust and explosions. The state picks the
// particle; a particle never hits and is never hit.
#include "character/character.h"

class CCharacterEffect : public CCharacter {
public:
    CCharacterEffect();

    void DoAction() override;
    void ChangeState(int32_t state) override;
    void SetParameter(int32_t v) override;
    int32_t GetParameter() const override;
    virtual void Spare122(int32_t a, int32_t b, int32_t c);

    static const CMotionTable& SharedMotionTable();

private:
    void Shrink(double step);
    void Flutter();
    void LandAndVanish();
    void RemoveOffScreen();
};
