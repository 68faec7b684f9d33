#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ControlBase.h"
#include "framework/GameFrameEntry.h"
#include "framework/MineGameLogicModule.h"

namespace {

using framework::GameFrameEntry;
using framework::MineGameLogicModule;

std::vector<std::string> journal;

template <char Name>
class Control : public framework::ControlBase<Control<Name>>, public framework::IControl {
public:
    std::function<void()> onInit;
    bool ActiveUpdate() const override { return active_; }
    void SetActiveUpdate(bool active) override { active_ = active; }
    void OnInit() override {
        journal.push_back(std::string(1, Name) + " init");
        if (onInit) onInit();
    }
    void Updata(float, float) override { journal.push_back(std::string(1, Name) + " update"); }
    void OnDispose() override { journal.push_back(std::string(1, Name) + " dispose"); }

private:
    bool active_ = false;
};

using A = Control<'A'>;
using B = Control<'B'>;

class MineGameLogicModuleTest : public testing::Test {
protected:
    void SetUp() override {
        GameFrameEntry::Shutdown();
        journal.clear();
        logic = &GameFrameEntry::GetModule<MineGameLogicModule>();
        GameFrameEntry::Initialize(*logic, nullptr);
    }
    void TearDown() override {
        A::I().onInit = nullptr;
        GameFrameEntry::Shutdown();
    }

    MineGameLogicModule* logic = nullptr;
};

TEST_F(MineGameLogicModuleTest, ControllersAreSingletons) {
    EXPECT_EQ(&A::I(), &A::I());
    EXPECT_NE(static_cast<void*>(&A::I()), static_cast<void*>(&B::I()));
}

TEST_F(MineGameLogicModuleTest, ControllersRunInRegistrationOrderAndAreDisposedAtShutdown) {
    logic->RegisterLogicCtr(A::I());
    logic->RegisterLogicCtr(B::I());
    logic->InitCtrl();
    logic->Update(0.1f, 0.1f);
    auto keep = logic->shared_from_this();
    GameFrameEntry::Shutdown();
    EXPECT_EQ(journal, (std::vector<std::string>{"A init", "B init", "A update", "B update", "A dispose",
                                                 "B dispose"}));
    EXPECT_TRUE(logic->Controls().empty());
    EXPECT_TRUE(logic->IsInited);
}

TEST_F(MineGameLogicModuleTest, AControllerRegisteredDuringInitIsInitialisedToo) {
    A::I().onInit = [this] { logic->RegisterLogicCtr(B::I()); };
    logic->RegisterLogicCtr(A::I());
    logic->InitCtrl();
    EXPECT_EQ(journal, (std::vector<std::string>{"A init", "B init"}));
}

TEST_F(MineGameLogicModuleTest, InitStartsAnEmptyList) {
    logic->RegisterLogicCtr(A::I());
    logic->RegisterLogicCtr(A::I());
    logic->Update(0.1f, 0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"A update", "A update"}));  // no duplicate check
    GameFrameEntry::Initialize(*logic, nullptr);
    EXPECT_TRUE(logic->Controls().empty());
}

}  // namespace
