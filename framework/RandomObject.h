#pragma once

namespace framework {

// Anything that carries a selection weight for weighted random picks; a larger weight raises its chances.
class RandomObject {
public:
    virtual ~RandomObject() = default;
    int Weight() const { return weight_; }
    void SetWeight(int weight) { weight_ = weight; }

private:
    int weight_ = 0;
};

}  // namespace framework
