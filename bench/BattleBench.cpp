// A battle fought to a win in this process, headless, frame by frame, on the packaged content: the game boots
// as the executable does with a fixed seed, and one of the repository's scripted wins plays through the
// scripted input: the first level, or the first boss level with all three saviours and the cannon, one a
// process (--benchmark_filter=WinLevelOne or WinBossWithSaviours). From the battle's start tap until the
// result screen opens it measures each whole frame, the physics of each fixed step (the engine's step, and
// the contact callbacks after it), the game logic and framework (the frame without the physics; a headless
// frame draws nothing), a bare Bullet world stepped over the same bodies beside the engine's step, and the
// software render of every tenth frame at 720x1280. Prints medians and worst cases in microseconds, the peak
// resident memory, and the targets beside them: game logic and framework <= 167 us a frame, the physics step
// within 1.3x of bare Bullet, render <= 8 ms, peak RSS <= 150 MB. The reported time is the sum of the
// battle's frames.
#include <sys/resource.h>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/APPInfo.h"
#include "framework/AppBuildVersion.h"
#include "framework/EngineFolders.h"
#include "framework/GameConst.h"
#include "framework/GameFrameEntry.h"
#include "framework/GameFrameworkLoad.h"
#include "game/GameControl.h"
#include "game/screens/GameOverUI.h"
#include "platform/Application.h"
#include "platform/FrameRenderer.h"
#include "platform/Input.h"
#include "platform/InputScript.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/ScriptedInput.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/android/Device.h"
#include "platform/android/MixedSoundPoolOutput.h"
#include "platform/assets/Resources.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/SortingLayer.h"
#include "platform/ui/EngineUIInput.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/SoftwareFrame.h"
#include "platform/ui/UIScreen.h"
#include "resources/ServerConst.h"
#include "tests/support/TempFolder.h"
#include "ui/UIModule.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string kAppFolder = std::string(QUELLMOOR_BINARY_DIR) + "/app";
const std::string kScripts = std::string(QUELLMOOR_SOURCE_DIR) + "/scripts/battles/";
constexpr std::uint32_t kSeed = 1;
constexpr double kFrameStep = 1.0 / 60.0;
// As a frame-stepped run of the executable: work in flight finishes before the next frame.
constexpr double kIdleWaitSeconds = 1.0;
const glm::vec2 kPlayButton{360.0f, 400.0f};
constexpr int kRenderEvery = 10;
constexpr int kRenderWidth = 720;
constexpr int kRenderHeight = 1280;
constexpr platform::Color32 kBackground{49, 77, 121, 255};

constexpr double kLogicTargetMicros = 167.0;
constexpr double kPhysicsRatioTarget = 1.3;
constexpr double kRenderTargetMicros = 8000.0;
constexpr double kRssTargetMegabytes = 150.0;

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double Worst(const std::vector<double>& values) {
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

double PeakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A bare Bullet world holding copies of the engine's collision objects: the same shapes (shared, never
// changed while either world steps), masses, inertia, materials, filters, poses, velocities and sleep
// states. Follow brings the copies up to date just before each engine step, so that the bare step starts
// where the engine's starts; nothing of the engine runs inside the bare step but its pair filter, asked about
// the copies' originals, so that both worlds look at the same pairs.
class BareBullet {
public:
    BareBullet()
        : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        world_.setGravity(btVector3(0, 0, 0));  // the engine's bodies carry their own
        world_.getPairCache()->setOverlapFilterCallback(&filter_);
    }
    ~BareBullet() {
        for (auto& [source, copy] : copies_) Remove(copy);
    }
    BareBullet(const BareBullet&) = delete;
    BareBullet& operator=(const BareBullet&) = delete;

    void Follow(const btDiscreteDynamicsWorld& engine) {
        auto& pairs = *const_cast<btDiscreteDynamicsWorld&>(engine).getPairCache();
        filter_.engine = pairs.getOverlapFilterCallback();
        const btCollisionObjectArray& objects = engine.getCollisionObjectArray();
        // The copies of objects that are gone leave first: the filter reads the originals.
        ++epoch_;
        for (int i = 0; i < objects.size(); ++i)
            if (auto found = copies_.find(objects[i]); found != copies_.end()) found->second.epoch = epoch_;
        for (auto entry = copies_.begin(); entry != copies_.end();) {
            if (entry->second.epoch == epoch_) {
                ++entry;
                continue;
            }
            Remove(entry->second);
            entry = copies_.erase(entry);
        }
        for (int i = 0; i < objects.size(); ++i) {
            const btCollisionObject* source = objects[i];
            Copy& copy = copies_[source];
            if (!Matches(copy, *source)) {
                Remove(copy);
                Add(copy, *source);
            }
            CopyState(*source, *copy.object);
            copy.epoch = epoch_;
        }
    }

    double StepMicros(float seconds) {
        const auto start = Clock::now();
        world_.stepSimulation(seconds, 0);
        return Micros(Clock::now() - start);
    }

    std::size_t size() const { return copies_.size(); }

private:
    // The engine's own decision on the originals of two copies.
    struct SameFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
            return engine->needBroadphaseCollision(Original(proxy0), Original(proxy1));
        }
        static btBroadphaseProxy* Original(const btBroadphaseProxy* copy) {
            const auto* object = static_cast<const btCollisionObject*>(copy->m_clientObject);
            return static_cast<btCollisionObject*>(object->getUserPointer())->getBroadphaseHandle();
        }
        btOverlapFilterCallback* engine = nullptr;
    };

    struct Copy {
        std::unique_ptr<btCollisionObject> object;
        const btCollisionShape* shape = nullptr;
        btScalar inverseMass = 0;
        int group = 0;
        int mask = 0;
        int collisionFlags = 0;
        unsigned epoch = 0;
    };

    static int Group(const btCollisionObject& o) { return o.getBroadphaseHandle()->m_collisionFilterGroup; }
    static int Mask(const btCollisionObject& o) { return o.getBroadphaseHandle()->m_collisionFilterMask; }

    // What Bullet only takes when an object is added; anything else is copied every frame.
    static bool Matches(const Copy& copy, const btCollisionObject& source) {
        const btRigidBody* body = btRigidBody::upcast(&source);
        return copy.object && copy.shape == source.getCollisionShape() &&
               (btRigidBody::upcast(copy.object.get()) != nullptr) == (body != nullptr) &&
               copy.inverseMass == (body ? body->getInvMass() : 0) && copy.group == Group(source) &&
               copy.mask == Mask(source) && copy.collisionFlags == source.getCollisionFlags();
    }

    void Add(Copy& copy, const btCollisionObject& source) {
        auto* shape = const_cast<btCollisionShape*>(source.getCollisionShape());
        copy.shape = shape;
        copy.group = Group(source);
        copy.mask = Mask(source);
        copy.collisionFlags = source.getCollisionFlags();
        const btRigidBody* body = btRigidBody::upcast(&source);
        if (!body) {
            copy.inverseMass = 0;
            copy.object = std::make_unique<btCollisionObject>();
            copy.object->setUserPointer(const_cast<btCollisionObject*>(&source));
            copy.object->setCollisionShape(shape);
            copy.object->setCollisionFlags(copy.collisionFlags);
            copy.object->setFriction(source.getFriction());
            copy.object->setRestitution(source.getRestitution());
            CopyState(source, *copy.object);
            world_.addCollisionObject(copy.object.get(), copy.group, copy.mask);
            return;
        }
        copy.inverseMass = body->getInvMass();
        const btScalar mass = copy.inverseMass > 0 ? 1 / copy.inverseMass : 0;
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, body->getLocalInertia());
        info.m_friction = body->getFriction();
        info.m_restitution = body->getRestitution();
        info.m_linearDamping = body->getLinearDamping();
        info.m_angularDamping = body->getAngularDamping();
        info.m_linearSleepingThreshold = body->getLinearSleepingThreshold();
        info.m_angularSleepingThreshold = body->getAngularSleepingThreshold();
        auto copied = std::make_unique<btRigidBody>(info);
        copied->setUserPointer(const_cast<btCollisionObject*>(&source));
        copied->setFlags(body->getFlags());
        copied->setCollisionFlags(copy.collisionFlags);
        copied->setLinearFactor(body->getLinearFactor());
        copied->setAngularFactor(body->getAngularFactor());
        copied->setCcdMotionThreshold(body->getCcdMotionThreshold());
        copied->setCcdSweptSphereRadius(body->getCcdSweptSphereRadius());
        world_.addRigidBody(copied.get(), copy.group, copy.mask);
        copied->setGravity(body->getGravity());
        copy.object = std::move(copied);
        CopyState(source, *copy.object);
    }

    void Remove(Copy& copy) {
        if (!copy.object) return;
        if (auto* body = btRigidBody::upcast(copy.object.get()))
            world_.removeRigidBody(body);
        else
            world_.removeCollisionObject(copy.object.get());
        copy.object.reset();
    }

    static void CopyState(const btCollisionObject& source, btCollisionObject& target) {
        target.setWorldTransform(source.getWorldTransform());
        target.setInterpolationWorldTransform(source.getInterpolationWorldTransform());
        target.forceActivationState(source.getActivationState());
        target.setDeactivationTime(source.getDeactivationTime());
        const btRigidBody* body = btRigidBody::upcast(&source);
        btRigidBody* copied = btRigidBody::upcast(&target);
        if (!body || !copied) return;
        copied->setLinearVelocity(body->getLinearVelocity());
        copied->setAngularVelocity(body->getAngularVelocity());
        copied->setInterpolationLinearVelocity(body->getInterpolationLinearVelocity());
        copied->setInterpolationAngularVelocity(body->getInterpolationAngularVelocity());
        copied->setGravity(body->getGravity());
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    SameFilter filter_;
    btDiscreteDynamicsWorld world_;
    std::unordered_map<const btCollisionObject*, Copy> copies_;
    unsigned epoch_ = 0;
};

// Clock readings around the physics of each fixed step. The first hooks of the step phases are ours, the
// engine's physics hooks come next, and the last contact hook is ours again. Work to be done just before each
// engine step runs in the first hook, and its time is kept aside from the frame's.
class PhysicsTimer {
public:
    struct Frame {
        Clock::duration physics{};
        Clock::duration aside{};
    };

    explicit PhysicsTimer(std::function<void()> beforeEachStep) : beforeEachStep_(std::move(beforeEachStep)) {
        auto& world = platform::World::Get();
        world.AddPhaseHook(platform::FramePhase::PhysicsStep, [this] {
            const auto before = Clock::now();
            beforeEachStep_();
            stepStart_ = Clock::now();
            frame_.aside += stepStart_ - before;
        });
        world.AddPhaseHook(platform::FramePhase::AfterPhysicsStep, [this] { stepEnd_ = Clock::now(); });
        platform::PhysicsWorld::Get();  // its hooks after the first two
        world.AddPhaseHook(platform::FramePhase::AfterPhysicsStep, [this] {
            const auto now = Clock::now();
            step_.push_back(Micros(stepEnd_ - stepStart_));
            contacts_.push_back(Micros(now - stepEnd_));
            frame_.physics += now - stepStart_;
        });
    }

    // Starts a frame's count; answers that of the frame before.
    Frame TakeFrame() { return std::exchange(frame_, Frame{}); }
    void Forget() {
        step_.clear();
        contacts_.clear();
    }
    // Per fixed step: the engine's step, and its contact callbacks.
    const std::vector<double>& step() const { return step_; }
    const std::vector<double>& contacts() const { return contacts_; }

private:
    std::function<void()> beforeEachStep_;
    Clock::time_point stepStart_;
    Clock::time_point stepEnd_;
    Frame frame_;
    std::vector<double> step_;
    std::vector<double> contacts_;
};

// The executable's start: its phone, seed, frame hooks and scripted input, then the boot sequence of its
// start-up. The input plays while the answer lives.
std::unique_ptr<platform::ScriptedInput> BootAsTheExecutable(const std::string& persistent,
                                                             platform::InputScript script,
                                                             const std::string& deviceFile) {
    platform::Log::SetConsole(false);
    platform::Application::SetDataPath(kAppFolder);
    platform::Application::SetPersistentDataPath(persistent);
    auto& device = platform::android::Device::Get();
    device.soundPool().SetOutput(std::make_unique<platform::android::MixedSoundPoolOutput>());
    device.Load(platform::android::Device::FindDefaultFile(QUELLMOOR_SOURCE_DIR));
    if (!deviceFile.empty()) device.Load(deviceFile);
    platform::Random::InitState(kSeed);
    platform::Input::Attach(platform::World::Get());
    platform::EventSystem::SetDefaultInput(std::make_shared<platform::EngineUIInput>());
    platform::FrameRenderer::Attach(platform::World::Get());
    auto input = std::make_unique<platform::ScriptedInput>(std::move(script));

    using platform::Application;
    framework::EngineFolders::Set(
        {Application::dataPath(), Application::persistentDataPath(), Application::streamingAssetsPath()});
    const std::string settings = Application::dataPath() + "/content/settings/";
    framework::GameConst::Load(settings + "GameConst.json");
    resources::ServerConst::Load(settings + "ServerConst.json");
    platform::SortingLayer::Load(settings + "SortingLayers.json");
    platform::PhysicsLayers::Load(settings + "PhysicsLayers.json");
    platform::Resources::Mount(Application::streamingAssetsPath());
    framework::APPInfo::InitializeApp();
    framework::AppBuildVersion::ShowAppBuildVersion();
    framework::GameFrameworkLoad::RegisterBootScene();
    platform::SceneManager::LoadScene(framework::GameFrameworkLoad::kSceneName);
    return input;
}

bool ResultScreenOpen() {
    auto* windows = framework::GameFrameEntry::HaveModule<ui::UIModule>();
    return windows && windows->GetUI<Quellmoor::UI::MainMenu::GameOverUI>();
}

// Everything a frame draws (world, UI, GUI) at the screenshot's size, as the executable's screenshot renders
// it, without writing the file.
double RenderMicros(platform::SoftwareFrame& frame) {
    const glm::ivec2 screen = platform::UIScreen::size();
    const auto start = Clock::now();
    frame.Clear(kBackground);
    platform::UIScreen::SetSize({kRenderWidth, kRenderHeight});
    frame.Render();
    platform::UIScreen::SetSize(screen);
    return Micros(Clock::now() - start);
}

struct Figures {
    std::vector<double> frame;
    std::vector<double> logic;
    std::vector<double> bare;
    std::vector<double> render;
    std::size_t bareBodies = 0;
};

void Report(benchmark::State& state, const Figures& f, const PhysicsTimer& physics) {
    std::vector<double> stepAndContacts;
    for (std::size_t i = 0; i < physics.step().size(); ++i)
        stepAndContacts.push_back(physics.step()[i] + physics.contacts()[i]);
    const double bare = Median(f.bare);
    const double engineStep = Median(physics.step());
    auto& c = state.counters;
    c["frames"] = static_cast<double>(f.frame.size());
    c["fixed_steps"] = static_cast<double>(physics.step().size());
    c["frame_median_us"] = Median(f.frame);
    c["frame_worst_us"] = Worst(f.frame);
    c["logic_median_us"] = Median(f.logic);
    c["logic_worst_us"] = Worst(f.logic);
    c["logic_target_us"] = kLogicTargetMicros;
    c["physics_median_us"] = Median(stepAndContacts);
    c["physics_worst_us"] = Worst(stepAndContacts);
    c["physics_step_median_us"] = engineStep;
    c["physics_step_worst_us"] = Worst(physics.step());
    c["contacts_median_us"] = Median(physics.contacts());
    c["bullet_median_us"] = bare;
    c["bullet_worst_us"] = Worst(f.bare);
    c["bullet_bodies"] = static_cast<double>(f.bareBodies);
    c["physics_x_bullet"] = bare > 0 ? engineStep / bare : 0.0;
    c["physics_x_target"] = kPhysicsRatioTarget;
    c["render_median_us"] = Median(f.render);
    c["render_worst_us"] = Worst(f.render);
    c["render_target_us"] = kRenderTargetMicros;
    c["peak_RSS_MB"] = PeakRssMegabytes();
    c["peak_RSS_target_MB"] = kRssTargetMegabytes;
}

// A scripted battle, and the time past which a battle that has not ended has gone wrong.
struct Battle {
    std::string script;
    double giveUpSeconds = 0.0;
    // Answers over the default phone's, as the executable's --device.
    std::string device;
};

// The battle starts with the script's last tap on the main screen's play button: the GM page, the shop and a
// battle given up before it are not measured.
double BattleStarts(const platform::InputScript& script) {
    double at = 0.0;
    for (const auto& step : script.steps())
        if (step.action == platform::InputScript::Step::Action::Tap && step.from == kPlayButton) at = step.at;
    return at;
}

// The game's singletons outlive a battle: a second boot in the same process would start on the result screen
// of the first, and the peak memory is the process's.
bool FirstBattleOfTheProcess() {
    static bool fought = false;
    return !std::exchange(fought, true);
}

void FightToAWin(benchmark::State& state, const Battle& battle) {
    for (auto _ : state) {
        if (!FirstBattleOfTheProcess()) {
            state.SkipWithError("one battle a process: choose it with --benchmark_filter");
            break;
        }
        platform::SoftwareFrame canvas(kRenderWidth, kRenderHeight);
        if (!canvas.valid()) {
            state.SkipWithError(("no software renderer: " + canvas.error()).c_str());
            break;
        }
        testing_support::TempFolder folder;
        platform::World::Reset();
        Figures figures;
        bool inBattle = false;
        // The bare world takes the bodies as the engine is about to step them, and steps them first.
        BareBullet bare;
        PhysicsTimer physics([&] {
            if (!inBattle) return;
            bare.Follow(platform::PhysicsWorld::Get().bulletWorld());
            figures.bareBodies = std::max(figures.bareBodies, bare.size());
            figures.bare.push_back(bare.StepMicros(platform::Time::fixedDeltaTime()));
        });
        auto script = platform::InputScript::Load(battle.script);
        const double battleStarts = BattleStarts(script);
        const auto input = BootAsTheExecutable(folder / "persistent", std::move(script), battle.device);
        while (!ResultScreenOpen() && platform::Time::unscaledTimeAsDouble() < battle.giveUpSeconds) {
            platform::MainThread::WaitForIdle(kIdleWaitSeconds);
            physics.TakeFrame();
            const auto frameStart = Clock::now();
            platform::World::Get().Step(kFrameStep);
            const auto stepped = Clock::now() - frameStart;
            const PhysicsTimer::Frame frame = physics.TakeFrame();
            // The frame whose input step plays the start tap is the battle's first.
            inBattle = inBattle || platform::Time::unscaledTimeAsDouble() >= battleStarts;
            if (!inBattle) {
                physics.Forget();
                continue;
            }
            figures.frame.push_back(Micros(stepped - frame.aside));
            figures.logic.push_back(Micros(stepped - frame.aside - frame.physics));
            if (figures.frame.size() % kRenderEvery == 0) figures.render.push_back(RenderMicros(canvas));
        }
        double battleMicros = 0.0;
        for (const double frame : figures.frame) battleMicros += frame;
        state.SetIterationTime(battleMicros / 1e6);
        const char* failure = figures.frame.empty() ? "no battle frame was measured"
                              : !ResultScreenOpen() ? "the result screen did not open"
                              : game::GameControl::I().GameState != game::GameState::GameWin
                                  ? "the battle was not won"
                                  : nullptr;
        if (!failure) Report(state, figures, physics);
        platform::World::Reset();  // before the timer and the bare world its hooks reach go
        if (failure) {
            state.SkipWithError(failure);
            break;
        }
    }
}

// The level is won at about 29 s.
void WinLevelOne(benchmark::State& state) {
    FightToAWin(state, {kScripts + "win-level-1.input", 60.0, ""});
}

// The boss battle starts at 39 s, after the GM page's jumps, the shop's recruits and the given-up first
// battle; the boss falls at about 90 s. The GM page is the debug phone's, which also keeps the game's log on.
void WinBossWithSaviours(benchmark::State& state) {
    FightToAWin(state, {kScripts + "win-boss-with-saviours-level-10.input", 150.0,
                        std::string(QUELLMOOR_SOURCE_DIR) + "/content/device/debug.json"});
}

}  // namespace

BENCHMARK(WinLevelOne)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(WinBossWithSaviours)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
