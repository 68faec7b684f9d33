#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/ProcedureManager.h"
#include "tests/framework/Raised.h"
#include "tests/support/HeadlessWorld.h"

namespace Quellmoor {

class ProcedureTwo : public framework::ProcedureBase {};
class NeverRegistered : public framework::ProcedureBase {};

class ProcedureOne : public framework::ProcedureBase {
public:
    int inits = 0;
    void OnInit(ProcedureOwner* owner) override {
        ProcedureBase::OnInit(owner);
        ++inits;
    }
    void OnUpdate(ProcedureOwner* owner, float, float) override {
        if (owner->CurrentStateTime() >= 1.0f) ChangeState<ProcedureTwo>(owner);
    }
};

}  // namespace Quellmoor

namespace {

using framework::GameFrameEntry;
using framework::ProcedureManager;
using fwtest::Raised;
using Quellmoor::ProcedureOne;
using Quellmoor::ProcedureTwo;

std::string Line(const std::string& text) {
    return "<color=#F1EB0C>[Procedure:]" + text + "</color>";
}

class ProcedureTest : public testing_support::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        GameFrameEntry::Shutdown();
        procedures = &GameFrameEntry::GetModule<ProcedureManager>();
        GameFrameEntry::Initialize(*procedures, nullptr);
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<framework::FsmManager>(), nullptr);
    }
    void TearDown() override {
        GameFrameEntry::Shutdown();
        HeadlessWorld::TearDown();
    }

    std::vector<std::string> ProcedureLines() const {
        std::vector<std::string> lines;
        for (const auto& line : logLines)
            if (line.find("[Procedure:]") != std::string::npos) lines.push_back(line);
        return lines;
    }

    ProcedureManager* procedures = nullptr;
    std::shared_ptr<ProcedureOne> one = std::make_shared<ProcedureOne>();
    std::shared_ptr<ProcedureTwo> two = std::make_shared<ProcedureTwo>();
};

TEST_F(ProcedureTest, EveryQueryBeforeRegisterRaises) {
    const std::string message = "You must initialize procedure first.";
    EXPECT_EQ(Raised([&] { procedures->CurrentProcedure(); }), message);
    EXPECT_EQ(Raised([&] { procedures->CurrentProcedureTime(); }), message);
    EXPECT_EQ(Raised([&] { procedures->StartProcedure<ProcedureOne>(); }), message);
    EXPECT_EQ(Raised([&] { procedures->HasProcedure<ProcedureOne>(); }), message);
    EXPECT_EQ(Raised([&] { procedures->GetProcedure<ProcedureOne>(); }), message);
}

TEST_F(ProcedureTest, EnteringAndLeavingAreLoggedWithTheFullClassName) {
    procedures->Register({one, two});
    EXPECT_EQ(one->inits, 1);
    procedures->StartProcedure<ProcedureOne>();
    EXPECT_EQ(ProcedureLines(),
              (std::vector<std::string>{Line("Enter 'Quellmoor.ProcedureOne' procedure.")}));
    EXPECT_EQ(procedures->CurrentProcedure(), one.get());

    GameFrameEntry::Start();
    GameFrameEntry::Update(0.6f, 0.6f);
    GameFrameEntry::Update(0.6f, 0.6f);  // the machine manager steps the procedure machine
    EXPECT_EQ(procedures->CurrentProcedure(), two.get());
    EXPECT_FLOAT_EQ(procedures->CurrentProcedureTime(), 0.0f);
    EXPECT_EQ(ProcedureLines(),
              (std::vector<std::string>{Line("Enter 'Quellmoor.ProcedureOne' procedure."),
                                        Line("Leave 'Quellmoor.ProcedureOne' procedure."),
                                        Line("Enter 'Quellmoor.ProcedureTwo' procedure.")}));
}

TEST_F(ProcedureTest, UnknownProceduresAndASecondRegister) {
    procedures->Register({one, two});
    EXPECT_FALSE(procedures->HasProcedure<Quellmoor::NeverRegistered>());
    EXPECT_EQ(procedures->GetProcedure<Quellmoor::NeverRegistered>(), nullptr);
    EXPECT_EQ(procedures->GetProcedure<ProcedureTwo>(), two.get());
    EXPECT_EQ(Raised([&] { procedures->Register({std::make_shared<ProcedureOne>()}); }),
              "Already exist FSM 'framework.IProcedureManager'.");
}

TEST_F(ProcedureTest, TheRegistrysShutdownLeavesTheProcedureAndForgetsTheMachine) {
    procedures->Register({one, two});
    procedures->StartProcedure<ProcedureTwo>();
    auto keep = procedures->shared_from_this();  // the registry drops it
    GameFrameEntry::Shutdown();
    EXPECT_EQ(ProcedureLines().back(), Line("Leave 'Quellmoor.ProcedureTwo' procedure."));
    EXPECT_FALSE(procedures->IsInited);
    EXPECT_EQ(Raised([&] { GameFrameEntry::GetModule<ProcedureManager>().StartProcedure<ProcedureOne>(); }),
              "You must initialize procedure first.");
}

TEST_F(ProcedureTest, TheLinesAreSilencedWithTheLog) {
    procedures->Register({one, two});
    framework::CLog::SetIsShowLog(false);
    procedures->StartProcedure<ProcedureOne>();
    framework::CLog::SetIsShowLog(true);
    EXPECT_TRUE(ProcedureLines().empty());
}

}  // namespace
