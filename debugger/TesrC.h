#pragma once

#include "framework/ControlBase.h"
#include "framework/IControl.h"

namespace GameName {

// The tester's controller, stepped with the game's controllers: P pauses and resumes the whole game; Q, W
// and E remove the time module's timers whose ids Timer1, Timer2 and Timer3 hold. It also keeps the
// counters of the red-dot demo.
class TesrC : public framework::ControlBase<TesrC>, public framework::IControl {
public:
    int RedDotTest1Count = 0;
    int RedDotTest2Count = 0;
    int Timer1 = 0;
    int Timer2 = 0;
    int Timer3 = 0;

    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool active) override { activeUpdate_ = active; }
    void OnInit() override;
    // The debug keys of this frame.
    void Updata(float elapseSeconds, float realElapseSeconds) override;
    void OnDispose() override;

    // Timer callbacks for trying the time module by hand.
    void EverM();
    void EverySce();
    void EverSce();
    void Complete();

private:
    bool activeUpdate_ = false;
};

}  // namespace GameName
