// STAND-IN: movement, attacks, drawing and the factory land next; until then
// these do nothing.
#include "character/character.h"
#include "character/character_factory.h"

bool IntervalsOverlap(int32_t, int32_t, int32_t, int32_t) { return false; }
bool CCharacter::ApplyGravityCapped(int32_t, int32_t, int32_t) { return false; }
// False tells a caller that the fall is over: states 508 and 828 of the player set Vx to 0 on it.
bool CCharacter::ApplyGravityScaled(int32_t, int32_t) { return false; }
bool CCharacter::ApplyGravity() { return false; }
void CCharacter::ResetHover() {}
bool CCharacter::Hover() { return true; }
// The three acceleration calls return the speed they were asked for and leave Vx alone.
// AccelerateXForward(0, 20) in the defeat handlers gives back 0, and the actor keeps its speed.
int32_t CCharacter::AccelerateXAbsolute(int32_t t, int32_t) { return t; }
int32_t CCharacter::AccelerateX(int32_t t, int32_t, bool, bool) { return t; }
int32_t CCharacter::AccelerateXForward(int32_t t, int32_t) { return t; }
bool CCharacter::OverlapsSolid(const CCharacter*) const { return false; }
CCharacter* CCharacter::FindOverlappingSolid() { return nullptr; }
// With false, an exit does not get as far as its RequestStage call.
bool CCharacter::OverlapsBody(const CCharacter*) const { return false; }
int32_t CCharacter::GravityStep() { return 0; }
int32_t CCharacter::HoverStep() { return 0; }
CCharacter* CCharacter::AttackTargets(CCharacterList*, int32_t, AttackType, int32_t) { return nullptr; }
bool CCharacter::ClampToStage() { return true; }
void CCharacter::FacePlayer() {}
void CCharacter::CarryRiders(CCharacterList*) {}
bool CCharacter::IsRider(const CCharacter*) const { return false; }
void CCharacter::SetupTrailCounted(int32_t, int32_t, int32_t, int32_t, int32_t) {}
void CCharacter::SetupTrail(int32_t, int32_t, int32_t, int32_t) {}
void CCharacter::SetTrailTemplate(int32_t, int32_t, const TrailTemplateData&) {}
void CCharacter::EmitTrails() {}
void CCharacter::EmitTrailSpread(int32_t, int32_t, int32_t, int32_t, int32_t) {}
void CCharacter::EmitTrailRamp(int32_t, int32_t, int32_t, int32_t, int32_t) {}
void CCharacter::EmitTrailSpaced(int32_t, int32_t, int32_t, int32_t, int32_t) {}
// Null stands for no effect made, so a caller has to test the result before using it.
CCharacter* CCharacter::SpawnEffect(int32_t, int32_t, int32_t, double, double, double, int32_t, int32_t, int32_t,
                                    int32_t, int32_t, int32_t, double, double, int32_t, int32_t, int32_t, int32_t,
                                    int32_t, int32_t, int32_t, int32_t) {
    return nullptr;
}
void CCharacter::UpdateTween() {}
bool CCharacter::IsTweening() const { return false; }
void CCharacter::Draw() {}
void CCharacter::Damage(AttackType, int32_t, int32_t, CCharacter*) {}
// Takes the displacement and leaves X and Y as they are. WalkTo, which waits for X to pass a mark,
// depends on what happens here.
void CCharacter::Move(int32_t, int32_t) {}
// True keeps state 570 of the player turning, since its handler stops her only on false.
bool CCharacter::IsInAir() { return true; }
bool CCharacter::TouchesSolid(int32_t) { return false; }
bool CCharacter::TouchesAnySolidSide() { return false; }
bool CCharacter::TouchesSolidOf(const CCharacter*, int32_t) const { return false; }
int32_t CCharacter::TouchedSide(const CCharacter*) const { return 0; }
bool CCharacter::AttackHits(const CCharacter*) const { return false; }
bool CCharacter::IsNearScreen() const { return true; }
bool CCharacter::IsInKeepArea() const { return true; }
// World and actor coordinates are the same here, with no scroll offset between them:
// SetWorldX(2900) stores 2900 in X, and GetWorldX reads it back.
int32_t CCharacter::GetWorldX() const { return X; }
int32_t CCharacter::GetWorldY() const { return Y; }
void CCharacter::SetWorldX(int32_t x) { X = x; }
void CCharacter::SetWorldY(int32_t y) { Y = y; }
void CCharacter::ApplyFriction(int32_t) {}
void CCharacter::ScrollBy(int32_t, int32_t) {}
void CCharacter::FollowParent() {}
// Passes the power through for every attack type: 40 stays 40.
int32_t CCharacter::AdjustDamage(AttackType, int32_t power) { return power; }
// Leaves Y alone, so an actor placed with y 0 and drop stays at 0.
void CCharacter::DropToGround() {}
void CCharacter::UpdateRotation() {}
// Starts nothing and returns the length argument unchanged, so a length of 30 gives 30. This
// agrees with IsTweening, which reports false.
int32_t CCharacter::SetTween(int32_t, int32_t, int32_t, int32_t, double, double, double, double, int32_t, int32_t,
                             double, double, int32_t length, int32_t) {
    return length;
}
bool CCharacter::TurnTowards(const CCharacter*, int32_t, double) { return true; }
void CCharacter::AimAt(const CCharacter*, int32_t) {}
// Null for every kind. PlaceActor tests for it before it touches the main list, and
// EnterFirstHouse then leaves the second list empty.
CCharacter* CreateCharacter(CharacterKind) { return nullptr; }
