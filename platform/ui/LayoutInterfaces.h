#pragma once

namespace platform {

// A component that tells layout groups and fitters how large its object wants to be. A negative value
// means "no opinion"; among the elements of one object the highest priority with an opinion wins.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Run children first, before the sizes are read along that axis.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    virtual int layoutPriority() const { return 0; }
};

// A component that sets rectangles: its own (a self controller) or its children's (a layout group). Run
// parents first, the horizontal pass before the vertical one.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutSelfController : public ILayoutController {};

// A child that layout groups leave alone.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace platform
