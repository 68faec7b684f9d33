#include "sdk/IDFAView.h"

#include "platform/ComponentRegistry.h"
#include "platform/ObjectPath.h"
#include "platform/Time.h"
#include "sdk/IDFAHelper.h"
#include "ui/UIExtension.h"

namespace sdk {
namespace {

[[maybe_unused]] const bool registered =
    platform::RegisterComponent<IDFAView, platform::Behaviour>("sdk.IDFAView", IDFAView::ObjectTreeFields());

// A template field holding the path of an object under the panel.
template <class T>
platform::FieldAccessor PathField(const char* name, std::string IDFAView::*path,
                                  platform::Ref<T> IDFAView::*target) {
    return platform::PropertyField<std::string, IDFAView>(
        name,
        [path, target](const IDFAView& view) {
            if (!(view.*path).empty() || !(view.*target)) return view.*path;
            return platform::ObjectPath::Between(view.transform(), (view.*target)->transform());
        },
        [path, target](IDFAView& view, const std::string& value) {
            (view.*target).Reset();
            view.*path = value;
        });
}

template <class T>
void Resolve(const platform::Transform& from, std::string& path, platform::Ref<T>& target) {
    if (path.empty()) return;
    if (platform::Transform* found = platform::ObjectPath::Resolve(from, path)) {
        if constexpr (std::is_same_v<T, platform::SceneObject>) {
            target = &found->gameObject();
        } else {
            target = found->gameObject().template GetComponent<T>();
        }
    }
    path.clear();
}

void Show(platform::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

std::vector<platform::FieldAccessor> IDFAView::ObjectTreeFields() {
    return {PathField("btnOpenIDFA", &IDFAView::btnOpenIDFAPath_, &IDFAView::btnOpenIDFA),
            PathField("btnReceiveAward", &IDFAView::btnReceiveAwardPath_, &IDFAView::btnReceiveAward),
            PathField("objReceiveTips", &IDFAView::objReceiveTipsPath_, &IDFAView::objReceiveTips)};
}

void IDFAView::ResolvePaths() {
    Resolve(transform(), btnOpenIDFAPath_, btnOpenIDFA);
    Resolve(transform(), btnReceiveAwardPath_, btnReceiveAward);
    Resolve(transform(), objReceiveTipsPath_, objReceiveTips);
}

void IDFAView::Start() {
    ResolvePaths();
    startState = IDFAHelper::RefreshIDFAState();
    nextCheckTime = platform::Time::time();
    const platform::Ref<IDFAView> self(this);
    if (btnOpenIDFA)
        ui::UIExtension::AddClick(*btnOpenIDFA, [self] {
            if (self) self->OnOpenIDFAClick();
        });
    if (btnReceiveAward)
        ui::UIExtension::AddClick(*btnReceiveAward, [self] {
            if (self) self->OnReceiveAwardClick();
        });
    RefreshView();
}

void IDFAView::Update() {
    if (IDFAHelper::iDFAState == IDFAState::ReceiveAward) return;
    if (platform::Time::time() <= nextCheckTime) return;
    nextCheckTime += kCheckSeconds;
    const IDFAState state = IDFAHelper::RefreshIDFAState();
    if (startState == IDFAState::NoOpenIDFA && state == IDFAState::NoReceiveAward) {
        IDFAHelper::MarkIDFAOpened();
        OnReceiveAwardClick();
    }
}

void IDFAView::OnOpenIDFAClick() {
    IDFAHelper::OnIDFAEntranceClick();
}

void IDFAView::OnReceiveAwardClick() {
    IDFAHelper::ReceiveIDFAAward();
    RefreshView();
    if (ReceiveAwardCallBack) ReceiveAwardCallBack();
}

void IDFAView::RefreshView() {
    const IDFAState state = IDFAHelper::iDFAState;
    Show(btnOpenIDFA ? &btnOpenIDFA->gameObject() : nullptr, state == IDFAState::NoOpenIDFA);
    Show(btnReceiveAward ? &btnReceiveAward->gameObject() : nullptr, state == IDFAState::NoReceiveAward);
    Show(objReceiveTips.get(), state == IDFAState::ReceiveAward);
}

}  // namespace sdk
