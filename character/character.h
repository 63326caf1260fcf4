#pragma once
// The base of every actor: heroines, enemies, shots, particles, blocks,
// exits and scenery.
//
// An actor is a position, a speed and a state; the state is the index of the
// current row of the actor's motion table, which says what is drawn, where
// the actor is solid, hurts and can be hurt, and what follows after how many
// frames. Positions, speeds and boxes are in tenths of a pixel, relative to
// the screen (6400 x 4800 units; a map cell is 640).
#include <cstdint>
#include <memory>

#include "character/character_list.h"
#include "character/motion_table.h"

using PositionUnit = int32_t;
using CharacterKind = int32_t;
using AttackType = int32_t;
using TeamMask = int32_t;

// Side bits.
enum : int32_t {
    TEAM_NOBODY = 0,
    TEAM_HEROINE = 1,
    TEAM_ENEMY = 2,
};

// The shared state numbering; each class adds its own from 230 up.
enum CharacterState : int32_t {
    STATE_REMOVE = 0,
    STATE_HURT_10 = 10,
    STATE_HURT_20 = 20,
    STATE_HURT_30 = 30,
    STATE_LAUNCH = 40,   // attack type 12
    STATE_BOUNCE = 50,   // attack type 13
    STATE_HURT_60 = 60,
    STATE_DEFEAT = 110,  // 110-115
    STATE_PIT = 120,
    STATE_DEFEAT_130 = 130,  // 130-143
    STATE_DEFEAT_140 = 140,
    STATE_KNOCKDOWN_FIRST = 150,  // heroine knock-downs 150-211
    STATE_NEUTRAL = 220,
    STATE_OWN_FIRST = 230,
    STATE_DEFEAT_SCENE_FIRST = 500,  // heroine defeat scenes 500-589
    STATE_SCENE_FIRST = 810,         // heroine scene rows 810-835
};

// The look given to trail afterimages; to-values belong to the current
// position, from-values to the start of the path.
struct TrailTemplateData {
    int32_t layer = 0;
    double rotationTo = 0.0, rotationFrom = 0.0;
    double scaleXTo = 1.0, scaleXFrom = 1.0;
    double scaleYTo = 1.0, scaleYFrom = 1.0;
    int32_t red = 255, green = 255, blue = 255, blendMode = 0, alpha = 255, fadeStep = 0;
    double scaleStepX = 0.0, scaleStepY = 0.0;
    int32_t lifetime = 0;
    int32_t sheetX = 0, sheetY = 0, spriteLeft = 0, spriteRight = 0, spriteTop = 0, spriteBottom = 0, texture = 1;
};

// Strict overlap of [a, b] and [c, d] (a <= b, c <= d): shared ends do not
// count, the same range does.
bool IntervalsOverlap(int32_t a, int32_t b, int32_t c, int32_t d);

class CCharacter {
public:
    static constexpr int kLinkCount = 16;
    static constexpr int kUserValueCount = 16;

    CCharacter();
    // Takes the actor out of every list and link that names it and clears
    // the game's player and boss pointers when they name it.
    virtual ~CCharacter();
    CCharacter(const CCharacter&) = delete;
    CCharacter& operator=(const CCharacter&) = delete;

    // --- movement and physics ---
    virtual bool ApplyGravityCapped(int32_t num, int32_t den, int32_t maxFall);
    virtual bool ApplyGravityScaled(int32_t num, int32_t den);
    virtual bool ApplyGravity();
    virtual void ResetHover();
    virtual bool Hover();
    virtual int32_t AccelerateXAbsolute(int32_t target, int32_t step);
    virtual int32_t AccelerateX(int32_t target, int32_t step, bool absolute, bool brake);
    virtual int32_t AccelerateXForward(int32_t target, int32_t step);
    virtual bool OverlapsSolid(const CCharacter* other) const;
    virtual CCharacter* FindOverlappingSolid();
    virtual bool OverlapsBody(const CCharacter* other) const;
    virtual int32_t GravityStep();
    virtual int32_t HoverStep();
    // Hits every actor of the main list under the attack box whose team
    // shares a bit with mask; the list argument is not used. The last hit.
    virtual CCharacter* AttackTargets(CCharacterList* list, int32_t mask, AttackType type, int32_t power);
    virtual bool ClampToStage();
    virtual void FacePlayer();
    virtual void CarryRiders(CCharacterList* list);
    virtual bool IsRider(const CCharacter* other) const;

    // --- trails and afterimages ---
    virtual void SetupTrailCounted(int32_t rampCount, int32_t spreadCount, int32_t layer, int32_t alpha,
                                   int32_t fadeStep);
    virtual void SetupTrail(int32_t rampCount, int32_t layer, int32_t alpha, int32_t fadeStep);
    virtual void SetTrailTemplate(int32_t rampCount, int32_t spacedCount, const TrailTemplateData& look);
    virtual void EmitTrails();
    virtual void EmitTrailSpread(int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t n);
    virtual void EmitTrailRamp(int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t n);
    virtual void EmitTrailSpaced(int32_t x0, int32_t x1, int32_t y0, int32_t y1, int32_t n);
    // One afterimage or particle (kind 0x3001) with the given look, appended
    // to the main list; the picture goes into the new actor's own row.
    virtual CCharacter* SpawnEffect(int32_t x, int32_t y, int32_t layer, double rotation, double scaleX,
                                    double scaleY, int32_t red, int32_t green, int32_t blue, int32_t blendMode,
                                    int32_t alpha, int32_t fadeStep, double scaleStepX, double scaleStepY,
                                    int32_t lifetime, int32_t sheetX, int32_t sheetY, int32_t spriteLeft,
                                    int32_t spriteRight, int32_t spriteTop, int32_t spriteBottom, int32_t texture);
    virtual void UpdateTween();
    virtual bool IsTweening() const;
    virtual void Spare29();

    // --- per frame ---
    virtual void Update();
    virtual void DoAction();
    virtual void Draw();
    virtual void Damage(AttackType type, int32_t power, int32_t dir, CCharacter* attacker);
    virtual bool IsInBaseState();
    virtual void OnStageStart();
    // A boss's removal of the other actors of its team; nothing by default.
    virtual void RemoveMinions();
    // A heroine's form (whether she holds her weapon); nothing by default.
    virtual void SetForm(int32_t flag);

    // --- state handlers, one per ten states from 10 to 209 ---
    virtual void OnState10();
    virtual void OnState20();
    virtual void OnState30();
    virtual void OnState40();
    virtual void OnState50();
    virtual void OnState60();
    virtual void OnState70();
    virtual void OnState80();
    virtual void OnState90();
    virtual void OnState100();
    virtual void OnState110();
    virtual void OnState120();
    virtual void OnState130();
    virtual void OnState140();
    virtual void OnState150();
    virtual void OnState160();
    virtual void OnState170();
    virtual void OnState180();
    virtual void OnState190();
    virtual void OnState200();

    // --- collision ---
    virtual void Move(int32_t dx, int32_t dy);
    virtual bool IsInAir();
    virtual bool TouchesSolid(int32_t side);
    virtual bool TouchesAnySolidSide();
    // side 1 top, 2 left, 3 right, 4 bottom of the own body box.
    virtual bool TouchesSolidOf(const CCharacter* other, int32_t side) const;
    virtual int32_t TouchedSide(const CCharacter* other) const;
    virtual bool AttackHits(const CCharacter* other) const;
    virtual bool AcceptsHit(int32_t a, int32_t b);
    virtual bool IsNearScreen() const;
    virtual bool IsInKeepArea() const;

    // --- position and facing ---
    virtual void SetPosition(int32_t x, int32_t y);
    virtual int32_t GetX() const;
    virtual int32_t GetY() const;
    virtual int32_t GetWorldX() const;
    virtual int32_t GetWorldY() const;
    virtual void SetWorldX(int32_t x);
    virtual void SetWorldY(int32_t y);
    virtual bool SetDirection(int32_t facing);
    virtual int32_t GetDirection() const;
    virtual void ApplyFriction(int32_t step);

    // --- state machine ---
    virtual void SetMotion(int32_t row);
    virtual void ChangeState(int32_t state);
    virtual void OnStateEntered();
    virtual void ScrollBy(int32_t dx, int32_t dy);
    virtual void SetKind(CharacterKind kind);
    virtual void FollowParent();
    virtual int32_t AdjustDamage(AttackType type, int32_t power);
    virtual void DropToGround();
    virtual void UpdateRotation();
    virtual int32_t SetTween(int32_t xFrom, int32_t xTo, int32_t yFrom, int32_t yTo, double scaleXFrom,
                             double scaleXTo, double scaleYFrom, double scaleYTo, int32_t layerFrom,
                             int32_t layerTo, double angleFrom, double angleTo, int32_t length, int32_t easing);
    virtual bool TurnTowards(const CCharacter* target, int32_t speed, double rate);
    virtual void AimAt(const CCharacter* target, int32_t speed);
    virtual int32_t GetAimX() const;
    virtual int32_t GetAimY() const;

    // --- values, counters and timers ---
    virtual void SetUserValue(int32_t v);
    virtual int32_t GetUserValue() const;
    virtual void AddUserValue(int32_t v);
    virtual void SetParameter(int32_t v);
    virtual int32_t GetParameter() const;
    virtual void SetUserValue2(int32_t v);
    virtual int32_t GetUserValue2() const;
    virtual void Spare97();
    virtual void ClearCountdown();
    virtual void StepCountdown();
    virtual void SetLifeCounter(int32_t v);
    virtual int32_t GetLifeCounter() const;
    virtual void StepLifeCounter();
    virtual void SetCounting(uint8_t flag);
    virtual bool IsCounting() const;
    virtual void SetCounter(int32_t v);
    virtual void IncCounter();
    virtual int32_t GetCounter() const;
    virtual uint8_t GetSpareFlag() const;
    virtual void Spare109();
    virtual void Spare110();
    virtual void Spare111();
    virtual void RaiseBlinkTimer(int32_t v);
    virtual void RaiseInvincibleTimer(int32_t v);
    virtual void RaiseFlashTimer(int32_t v);
    virtual void RaiseSpareTimer(int32_t v);
    virtual void ClearBlinkTimer();
    virtual void ClearInvincibleTimer();
    virtual void ClearFlashTimer();
    virtual void ClearSpareTimer();
    virtual void RaiseHitStop(int32_t v);

    // --- helpers for the classes (not virtual) ---
    // The current row (the held row when the table does not write it).
    const CCharacterMotion& CurrentRow() const { return MotionTable.Row(State); }
    // This actor's own copy of a row, for the classes that rewrite rows.
    CCharacterMotion& OwnRow(int32_t row) { return MotionTable.Writable(row); }
    // The row-advance steps 1-2 of every DoAction: next motion, then the
    // duration test against the row current after it.
    void AdvanceMotion();
    // Links[i] = target and target's first free back link = this, so the
    // pair is cleared from both sides when either actor goes. Null clears.
    bool SetLink(int i, CCharacter* target);
    // The child list, made on first use.
    CCharacterList& ChildList(int which);

    // --- fields ---
    uint8_t ControlFlag = 0;
    uint8_t AliveFlag = 1;
    int32_t TeamMask = TEAM_NOBODY;
    int32_t Kind = 0;
    int32_t Hp = 0, MaxHp = 0;
    CMotionTableRef MotionTable;
    int32_t State = 0;
    int32_t EntryMark = -1;
    int32_t FrameCounter = 0;
    int32_t StateTimer = 0;
    int32_t Vx = 0, Vy = 0;
    int32_t AirVx = 0, SpareSpeed = 0;
    int32_t X = 0, Y = 0;
    int32_t PrevX = 0, PrevY = 0;
    int32_t JumpFallCap = 1;
    int32_t MaxFall = 1;
    int32_t GravityNum = 0, GravityDen = 1, GravityRemainder = 0;
    int32_t HoverSpeed = 0, HoverMax = 0, HoverNum = 0, HoverDen = 0, HoverRemainder = 0, HoverDirection = 1;
    int32_t Facing = 1;
    int32_t BlinkTimer = 0, InvincibleTimer = 0, FlashTimer = 0, SpareTimer = 0, DamageCutTimer = 0;
    std::unique_ptr<CCharacterList> ChildList1, ChildList2;
    CCharacter* Links[kLinkCount] = {};
    CCharacter* BackLinks[kLinkCount] = {};
    double Rotation = 0.0, TrailFromRotation = 0.0;
    double ScaleX = 1.0, TrailFromScaleX = 1.0, ScaleY = 1.0, TrailFromScaleY = 1.0;
    int32_t AttachOffset[2] = {0, 0};
    int32_t ParallaxLayer = 0, ScrollRemainderX = 0, ScrollRemainderY = 0;
    int32_t ColorR = 255, ColorG = 255, ColorB = 255, ColorA = 255;
    int32_t BlendMode = 0;
    int32_t UserValues[kUserValueCount] = {};
    int32_t MapCellX = -1, MapCellY = -1;
    int32_t DrawLayer = 0;
    int32_t HitStop = 0;
    int32_t FrictionStep = 0;
    uint8_t NoReactionFlag = 0;
    int32_t Counter = 0;
    int32_t LifeCounter = 0;
    uint8_t CountingFlag = 0;
    int32_t PendingMoveX = 0, PendingMoveY = 0;
    uint8_t SpareFlag = 1;
    int32_t FadeStep = 0;
    double ScaleStepX = 0.0, ScaleStepY = 0.0;
    int32_t CarriedX = 0, CarriedY = 0;
    // attachment tween: [0] start, [1] end
    int32_t TweenOffsetX[2] = {0, 0}, TweenOffsetY[2] = {0, 0};
    double TweenScaleX[2] = {1.0, 1.0}, TweenScaleY[2] = {1.0, 1.0};
    int32_t TweenLayer[2] = {0, 0};
    double TweenAngle[2] = {0.0, 0.0};
    double RelativeAngle = 0.0;
    int32_t TweenStep = 0, TweenLength = 0, TweenEasing = 0;
    // trails
    int32_t TrailRampCount = 0, TrailSpacedCount = 0, TrailSpreadCount = 0;
    TrailTemplateData TrailTemplate;

    // How many lists hold a node of this actor (kept by the lists).
    int32_t ListMemberships = 0;
};

// The main list every collision and attack walk goes over.
CCharacterList& MainCharacterList();
