#pragma once

namespace framework {

// A game controller stepped by the game logic module.
class IControl {
public:
    virtual ~IControl() = default;

    // For the controller's own use; the module does not read it.
    virtual bool ActiveUpdate() const = 0;
    virtual void SetActiveUpdate(bool active) = 0;
    virtual void OnInit() = 0;
    virtual void Updata(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void OnDispose() = 0;
};

}  // namespace framework
