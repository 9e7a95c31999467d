/*
 * Checks at which moments the shooter framework calls a game's hooks, and what it does with their
 * answers. RecordingHooks writes a journal line for each event, including the state it finds at
 * that moment, so the order of hook and effect can be read from the text. Range builds a small
 * scene, installs the hooks before loading it and runs one frame, so a test begins after start-up.
 * The hooks object has to outlive the Range that uses it, and is therefore declared first in each
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/fps/AmmoReadout.h"
#include "platform/fps/BodyPart.h"
#include "platform/fps/Enemy.h"
#include "platform/fps/EnemySpawner.h"
#include "platform/fps/FpsActions.h"
#include "platform/fps/GameHooks.h"
#include "platform/fps/Inventory.h"
#include "platform/fps/Player.h"
#include "platform/fps/SlowMotion.h"
#include "platform/fps/Weapon.h"
#include "platform/ui/Camera.h"
#include "tests/platform/EngineTestSupport.h"

namespace {

// Notes each call with what the framework had done by then; the answers are the test's.
class RecordingHooks : public fps::GameHooks {
public:
    // Notes the weapon in hand before the framework has chosen one. With carryAtStart set, the
    // weapon is marked as carried and also named as the starting one; 0 leaves the inventory as
    // the scene built it.
    void atInventoryStart(fps::Inventory& inventory) override {
        note("inventory start, in hand " + std::to_string(inventory.currentWeapon));
        if (carryAtStart) {
            inventory.setCarried(carryAtStart, true);
            inventory.startingWeapon = carryAtStart;
        }
    }
    // Goes far over the maximum, so that the limit applied after this hook shows in the result.
    void applyWeaponValues(fps::Weapon& weapon) override {
        if (overfill && weapon.weaponName() == "MP5") weapon.ammo = 5000;
    }
    void applyGrenadeCount(fps::Weapon& weapon) override {
        if (overfill && weapon.weaponName() == "Grenade") weapon.ammo = weapon.maxAmmo + 7;
    }
    void autoFire(fps::Weapon& inHand, const fps::Inventory&) override {
        ++autoFireOffers;
        offeredTo = inHand.weaponName();
        if (fireOnOffer) inHand.fire();
    }
    // The enemy's state is noted along with the ammo because it tells whether the shot had already
    // done its damage when it was counted.
    void shotCounted(fps::Weapon& weapon) override {
        note("shot counted, ammo " + std::to_string(weapon.ammo) + ", enemy " + (enemyAlive() ? "alive" : "dead"));
    }
    bool quickThrowAllowed(const fps::Inventory&) override {
        note("quick throw?");
        return allowQuickThrow;
    }
    void enemyKilled(fps::Enemy& enemy) override {
        note(std::string("enemy killed, rag doll ") + (enemy.isRagdoll ? "yes" : "no") + ", death events " +
             std::to_string(enemy.deathEvents));
    }
    bool bulletTime() override {
        note("bullet time?");
        return bulletTimeOn;
    }
    // Looks for a part already marked, which shows that the framework sets the mark before it
    // calls this hook.
    void countHeadShot() override {
        bool marked = false;
        for (auto* part : engine->findObjectsOfType<fps::BodyPart>(false)) marked = marked || part->headShotCounted;
        note(std::string("head shot counted, part marked ") + (marked ? "yes" : "no"));
    }
    void playHeadShotSound() override { note("head-shot sound"); }
    void playerHurt(fps::Player&, float hitPoints) override {
        // Keeps only the whole number: "60.000000" becomes "60" and "-10.000000" becomes "-10".
        std::string shown = std::to_string(hitPoints);
        note("player hurt, " + shown.substr(0, shown.find('.')));
    }
    void playerDied(fps::Player& player) override {
        note(std::string("player died, controls ") + (player.movementInput ? "on" : "off") + ", slow motion " +
             (player.slowMotion->active ? "on" : "off"));
    }
    // Kept out of the journal because it is called on every frame with a scoped weapon and would
    // crowd out the single events.
    void showScope(bool zoomed) override { scopes.push_back(zoomed); }
    std::string_view ammoLabel() override { return "A: "; }
    std::string_view healthLabel() override { return "H: "; }

    bool enemyAlive() const {
        for (auto* enemy : engine->findObjectsOfType<fps::Enemy>(false))
            if (!enemy->isDead()) return true;
        return false;
    }
    void note(std::string line) { journal.push_back(std::move(line)); }

    // Set by Range before the hooks are installed; enemyAlive() and countHeadShot() use it without
    // a check.
    platform::Engine* engine = nullptr;
    std::vector<std::string> journal;
    std::vector<bool> scopes;
    int autoFireOffers = 0;
    std::string offeredTo;
    std::int32_t carryAtStart = 0;
    bool overfill = false;
    bool fireOnOffer = false;
    bool allowQuickThrow = true;
    bool bulletTimeOn = false;
};

// The framework alone: a player carrying the MP5 (entry 1), the AS50 (entry 6) and grenades, one
// enemy 10 units ahead, and whatever hooks the test installs. No game is part of it.
struct Range {
    // The run already exists here, as members are set up before this body. That order matters: a
    // new run starts with the default hooks, so installing earlier would be lost, and installing
    // after the load would miss the start-up hooks.
    explicit Range(RecordingHooks* installed) : hooks(installed) {
        if (hooks) {
            hooks->engine = &e;
            fps::installHooks(*hooks);
        }
        e.registerScene("Range", [this](platform::Engine& en) { build(en); });
        e.loadSceneNow("Range");
        // Runs the start-up of the inventory and the spawner, so weapons are in hand and the enemy
        // exists once the constructor returns.
        e.runFrame();
    }
    // Runs before the members are destroyed, so the hooks are removed while their engine still
    // exists.
    ~Range() {
        if (hooks) fps::uninstallHooks(*hooks);
    }

    // Only creates and connects objects; nothing wakes until the whole scene is built. The
    // player's slow motion is not connected here, though tests use it, so the framework has to
    // find it on the same object.
    void build(platform::Engine& en) {
        platform::GameObject& body = en.createObject("Player");
        body.addComponent<platform::AudioSource>();
        inventory = &body.addComponent<fps::Inventory>();
        body.addComponent<fps::SlowMotion>();
        player = &body.addComponent<fps::Player>();
        platform::GameObject& eye = en.createObject("MainCamera", &body);
        eye.setTag("MainCamera");
        player->mainCamera = &eye.addComponent<platform::Camera>();
        platform::GameObject& readout = en.createObject("AmmoText");
        player->ammoReadout = &readout.addComponent<fps::AmmoReadout>();
        player->ammoReadout->text = &readout.addComponent<platform::Text>();

        platform::GameObject& rack = en.createObject("Weapons", &body);
        mp5 = &en.createObject("MP5", &rack).addComponent<fps::Weapon>();
        as50 = &en.createObject("AS50", &rack).addComponent<fps::Weapon>();
        grenade = &en.createObject("Grenade", &rack).addComponent<fps::Weapon>();
        grenade->reloads = false;
        grenade->damage = 200;
        grenade->ammo = 3;
        grenade->maxAmmo = 10;
        grenade->range = 25;
        grenade->blastRadius = 5;
        // Gives entries 0 to 9 and must come before the two assignments, which use entries 1 and
        // 6.
        inventory->setWeaponCount(10);
        inventory->weapons[1] = mp5;
        inventory->weapons[6] = as50;
        inventory->grenade = grenade;
        inventory->setCarried(1, true);
        inventory->setCarried(6, true);

        platform::GameObject& spawner = en.createObject("EnemySpawner");
        spawner.position = {0, 0, 10};
        spawner.addComponent<fps::EnemySpawner>().enemyCount = 1;
    }
    // Needs an enemy that is shown: front() on an empty list is undefined. The constructor's frame
    // provides one.
    fps::Enemy& enemy() const { return *e.findObjectsOfType<fps::Enemy>(false).front(); }

    RecordingHooks* hooks;
    // Must stay above e, whose initialiser reads it; members are set up in the order they are
    // declared.
    std::unique_ptr<platform::HeadlessPlatform> run = testing_support::freshRun();
    platform::Engine& e = run->engine();
    fps::Player* player = nullptr;
    fps::Inventory* inventory = nullptr;
    fps::Weapon* mp5 = nullptr;
    fps::Weapon* as50 = nullptr;
    fps::Weapon* grenade = nullptr;
};

TEST(GameHooks, StartUpHooksComeBeforeAndAfterTheFrameworksOwnStartUp) {
    RecordingHooks hooks;
    hooks.carryAtStart = 6;
    hooks.overfill = true;
    Range r(&hooks);
    // 0 means that no weapon has been chosen yet.
    EXPECT_EQ(hooks.journal.front(), "inventory start, in hand 0");
    EXPECT_EQ(r.inventory->currentWeapon, 6);           // the hook's starting weapon went in hand
    EXPECT_EQ(r.mp5->ammo, r.mp5->maxAmmo);             // the weapon values are limited after the hook
    EXPECT_EQ(r.grenade->ammo, r.grenade->maxAmmo + 7);  // the grenade count is not
}

TEST(GameHooks, AKillIsReportedBeforeTheDeathEffectsAndAHeadShotCountsAfterIt) {
    struct Case {
        const char* what;
        fps::BodyPartKind part;
        bool bulletTime;
        std::vector<std::string> journal;
        double timeScale;
    };
    // Both values are still untouched when the hook runs. The checks after the shot find the rag
    // doll on and one death event, so the effects come after the report.
    const std::string killed = "enemy killed, rag doll no, death events 0";
    const Case cases[] = {
        {"a body shot", fps::BodyPartKind::Body, false, {killed}, 1},
        {"a head shot",
         fps::BodyPartKind::Head,
         false,
         {killed, "bullet time?", "head shot counted, part marked yes", "head-shot sound"},
         1},
        {"a head shot in bullet time",
         fps::BodyPartKind::Head,
         true,
         {killed, "bullet time?", "head shot counted, part marked yes", "head-shot sound"},
         0.2},
    };
    for (const Case& c : cases) {
        RecordingHooks hooks;
        hooks.bulletTimeOn = c.bulletTime;
        Range r(&hooks);
        fps::Enemy& enemy = r.enemy();
        // Drops the start-up entries, so the comparison covers the kill alone.
        hooks.journal.clear();
        fps::killNext(r.e, c.part, 5, false);
        EXPECT_EQ(hooks.journal, c.journal) << c.what;
        EXPECT_TRUE(enemy.isRagdoll) << c.what;
        EXPECT_EQ(enemy.deathEvents, 1) << c.what;
        // Time slows to 0.2 only when the hook agrees to bullet time; a head shot without it
        // leaves the scale at 1.
        EXPECT_NEAR(r.e.timeScale(), c.timeScale, 1e-6) << c.what;
    }
}

TEST(GameHooks, AQuickThrowAsksOnlyOnceTheFrameworksOwnConditionsHoldAndCountsTheShotBeforeTheBurst) {
    RecordingHooks hooks;
    Range r(&hooks);
    fps::aimAt(r.e, fps::BodyPartKind::Body, 5);
    hooks.journal.clear();

    hooks.allowQuickThrow = false;
    fps::throwGrenade(r.e);
    // The hook was asked and refused, so no grenade is spent and nothing else is reported.
    EXPECT_EQ(hooks.journal, std::vector<std::string>{"quick throw?"});
    EXPECT_EQ(r.grenade->ammo, 3);

    hooks.journal.clear();
    hooks.allowQuickThrow = true;
    fps::throwGrenade(r.e);
    // The count drops from 3 to 2 while the enemy is still alive; the burst kills it afterwards.
    EXPECT_EQ(hooks.journal, (std::vector<std::string>{"quick throw?", "shot counted, ammo 2, enemy alive",
                                                       "enemy killed, rag doll no, death events 0"}));

    hooks.journal.clear();
    r.grenade->ammo = 0;
    fps::throwGrenade(r.e);
    // With no grenade left, the framework's own check fails first and the hook is not even asked.
    EXPECT_TRUE(hooks.journal.empty());
}

TEST(GameHooks, AutoFireIsOfferedEachFrameToTheWeaponInHandBeforeTheHudShowsIt) {
    RecordingHooks hooks;
    Range r(&hooks);
    fps::aimAt(r.e, std::nullopt, 0);
    // Frames that ran during set-up may have made offers too, so the count starts again here.
    hooks.autoFireOffers = 0;
    hooks.fireOnOffer = true;
    r.e.runFrame();
    EXPECT_EQ(hooks.autoFireOffers, 1);
    EXPECT_EQ(hooks.offeredTo, "MP5");
    // The hook fired one of 30 rounds in this same frame, and the readout already shows 29. Had
    // the HUD been written before the offer, it would show 30.
    EXPECT_EQ(r.player->ammoReadout->text->text, "A: 29 / 150");
    ASSERT_TRUE(fps::selectWeapon(r.e, 6));
    r.e.runFrame();
    // One more frame brings one more offer; changing the weapon does not make one by itself.
    EXPECT_EQ(hooks.autoFireOffers, 2);
    EXPECT_EQ(hooks.offeredTo, "AS50");
}

TEST(GameHooks, ThePlayerReportsItsHealthItsDeathOnceAndItsScopeEveryFrame) {
    RecordingHooks hooks;
    Range r(&hooks);
    hooks.journal.clear();
    // Turned on first, so that the "slow motion off" noted at death shows that dying ended it.
    r.player->slowMotion->beginEffect();
    fps::hurtPlayer(r.e, 40);
    r.player->invulnerable = true;
    fps::hurtPlayer(r.e, 40);
    r.player->invulnerable = false;
    fps::hurtPlayer(r.e, 70);
    fps::hurtPlayer(r.e, 5);
    // The first hit takes 40 and leaves 60. The hit on the invulnerable player is still reported,
    // with the 60 unchanged. Then 60 - 70 gives -10, which is not raised to 0, and the player
    // dies. The last hit reports nothing, as the player is already dead.
    EXPECT_EQ(hooks.journal, (std::vector<std::string>{"player hurt, 60", "player hurt, 60", "player hurt, -10",
                                                       "player died, controls off, slow motion off"}));

    r.e.runFrame();  // the MP5 has no scope
    EXPECT_TRUE(hooks.scopes.empty());
    ASSERT_TRUE(fps::selectWeapon(r.e, 6));
    r.e.runFrame();
    fps::setZoom(r.e, true);
    r.e.runFrame();
    r.e.runFrame();
    // One entry for each frame with the AS50 in hand: the first before zooming, the next two while
    // zoomed.
    EXPECT_EQ(hooks.scopes, (std::vector<bool>{false, true, true}));
}

TEST(GameHooks, WithoutHooksTheFrameworkPlaysByItsOwnRules) {
    Range r(nullptr);
    // Both weapons are carried and no hook names a starting one, so entry 1 goes in hand.
    EXPECT_EQ(r.inventory->currentWeapon, 1);
    fps::aimAt(r.e, fps::BodyPartKind::Body, 5);
    fps::throwGrenade(r.e);  // a quick throw needs nobody's leave
    EXPECT_EQ(r.grenade->ammo, 2);
    EXPECT_TRUE(r.enemy().isDead());
    r.e.runFrame();
    // The grenade came from its own stock, so the MP5 still has all 30 rounds; the label is the
    // framework's default.
    EXPECT_EQ(r.player->ammoReadout->text->text, "Ammo : 30 / 150");
}

TEST(GameHooks, ARunStartsWithTheDefaultsWhateverTheRunBeforeInstalled) {
    // Declared outside the first run and never uninstalled, so only the start of the next run can
    // clear it.
    RecordingHooks left;
    {
        auto run = testing_support::freshRun();
        fps::installHooks(left);
        EXPECT_EQ(&fps::hooks(), &left);
    }
    auto next = testing_support::freshRun();
    EXPECT_NE(&fps::hooks(), &left);
    RecordingHooks mine, other;
    fps::installHooks(mine);
    fps::uninstallHooks(other);  // only the installed ones can be removed
    EXPECT_EQ(&fps::hooks(), &mine);
    fps::uninstallHooks(mine);
    // After removal hooks() gives the defaults again and not nothing, so callers can use the
    // result without a check.
    EXPECT_EQ(fps::hooks().ammoLabel(), "Ammo : ");
}

}  // namespace
