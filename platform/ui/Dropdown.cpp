/*
 * Shows the chosen option in a caption and opens a list of the options on a left click. Show
 * clones the template, fills one cloned toggle item per option and puts a full-screen blocker
 * beneath the list; picking an item or clicking the blocker leads to Hide, which destroys both.
 * The references to the open list and blocker are the only record of being open. Changes to the
 * options or to the value through Set go through RefreshShownValue, so the caption follows them.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/Instantiate.h"
#include "platform/Log.h"
#include "platform/ObjectPath.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventData.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIFields.h"

namespace platform {
namespace {

// The blocker uses one less than this order, so it covers canvases of lower order on its sorting
// layer while the list stays above it.
constexpr int kListSortingOrder = 30000;

// Reuses a canvas or raycaster the object already has, for instance one cloned from the template,
// and adds only what is missing. The raycaster lets the object take pointer hits under its own
// canvas.
Canvas* SortingOverride(SceneObject& object, int order) {
    Canvas* canvas = object.GetComponent<Canvas>();
    if (!canvas) canvas = object.AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    if (!object.GetComponent<GraphicRaycaster>()) object.AddComponent<GraphicRaycaster>();
    return canvas;
}

template <class T>
T* At(Transform& root, const std::string& path) {
    // An empty path answers null without a lookup; Show passes one when no item text or item image
    // is set.
    Transform* t = path.empty() ? nullptr : ObjectPath::Resolve(root, path);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

RectTransform* Dropdown::templateRect() const {
    return template_.get(*this);
}
void Dropdown::SetTemplate(RectTransform* rect) {
    template_.Set(rect);
}
Text* Dropdown::captionText() const {
    return captionText_.get(*this);
}
void Dropdown::SetCaptionText(Text* text) {
    captionText_.Set(text);
    RefreshShownValue();
}
Image* Dropdown::captionImage() const {
    return captionImage_.get(*this);
}
void Dropdown::SetCaptionImage(Image* image) {
    captionImage_.Set(image);
    RefreshShownValue();
}
Text* Dropdown::itemText() const {
    return itemText_.get(*this);
}
void Dropdown::SetItemText(Text* text) {
    itemText_.Set(text);
}
Image* Dropdown::itemImage() const {
    return itemImage_.get(*this);
}
void Dropdown::SetItemImage(Image* image) {
    itemImage_.Set(image);
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& text : texts) options_.push_back({text, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    // The value is reset directly because Set does nothing without options; listeners are not
    // told.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool sendCallback) {
    if (options_.empty()) return;
    // Out-of-range values are clamped, so 7 with three options selects 2. Choosing the current
    // value again neither refreshes nor notifies.
    const int next = std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    if (next == value_) return;
    // The value and caption are updated before the callback, so a listener already sees the new
    // state.
    value_ = next;
    RefreshShownValue();
    if (sendCallback) onValueChanged_.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // The value can lie outside the options, as when a shorter list replaces a longer one; the
    // caption is then blank.
    const bool chosen = value_ >= 0 && value_ < static_cast<int>(options_.size());
    if (Text* caption = captionText()) caption->SetText(chosen ? options_[value_].text : "");
    if (Image* image = captionImage()) {
        image->SetSprite(chosen ? options_[value_].image : nullptr);
        // An image without a sprite is disabled, so no empty picture is drawn beside the caption.
        image->SetEnabled(image->sprite() != nullptr);
    }
}

SceneObject* Dropdown::MakeBlocker(Canvas& root) {
    SceneObject* blocker =
        SceneObject::Create("Blocker", gameObject().scene(), std::make_unique<RectTransform>());
    auto* rect = dynamic_cast<RectTransform*>(&blocker->transform());
    // Parented to the root canvas and stretched over it, the blocker catches clicks anywhere
    // outside the list, not just within the dropdown's own area.
    rect->SetParent(&root.transform(), false);
    rect->Drive(glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.5f));
    SortingOverride(*blocker, kListSortingOrder - 1);
    // The image is fully transparent and is there to give the pointer something to hit.
    blocker->AddComponent<Image>()->SetColor(Color::Clear());
    // The handler holds a Ref instead of a bare pointer, so a click after the dropdown is gone
    // does nothing.
    Ref<Dropdown> self(this);
    blocker->AddComponent<Button>()->onClick().Add([self] {
        if (Dropdown* d = self.get()) d->Hide();
    });
    return blocker;
}

void Dropdown::Show() {
    // A list that is already open makes this a no-op, so a second click cannot stack another one.
    if (!isActiveAndEnabled() || !IsInteractable() || list_) return;
    RectTransform* templ = templateRect();
    // The template is kept inactive, so the search has to include inactive objects.
    Toggle* itemToggle = templ ? templ->gameObject().GetComponentInChildren<Toggle>(true) : nullptr;
    if (!itemToggle) {
        Log::Error("The dropdown '" + gameObject().name() +
                   "' has no template with a toggle item to show its options.");
        return;
    }
    Canvas* own = GetComponentInParent<Canvas>();
    if (!own) return;
    // The item, its text and its image are remembered as paths inside the template, because the
    // clone has its own objects and the dropdown's references still point at the template's.
    const std::string itemPath = ObjectPath::Between(*templ, itemToggle->transform());
    const std::string textPath =
        itemText() ? ObjectPath::Between(itemToggle->transform(), itemText()->transform()) : "";
    const std::string imagePath =
        itemImage() ? ObjectPath::Between(itemToggle->transform(), itemImage()->transform()) : "";

    SceneObject* list = Instantiate(templ->gameObject(), templ->parent(), false);
    if (!list) return;
    list->SetName("Dropdown List");
    list->SetActive(true);
    SortingOverride(*list, kListSortingOrder);
    Transform* itemTemplate = ObjectPath::Resolve(list->transform(), itemPath);
    auto* itemRect = itemTemplate ? dynamic_cast<RectTransform*>(itemTemplate) : nullptr;
    // If the item cannot be found in the clone, the half-built list is removed and the dropdown
    // stays closed.
    if (!itemRect) {
        DestroyImmediate(list);
        return;
    }
    const float itemHeight = itemRect->rect().height;
    Ref<Dropdown> self(this);
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        SceneObject* item = Instantiate(itemTemplate->gameObject(), itemTemplate->parent(), false);
        if (!item) continue;
        item->SetName("Item " + std::to_string(i) + ": " + options_[i].text);
        item->SetActive(true);
        auto* rect = dynamic_cast<RectTransform*>(&item->transform());
        // Items are stacked downwards from the template item's place: with a height of 20, item 2
        // sits 40 units lower.
        rect->SetAnchoredPosition(itemRect->anchoredPosition() -
                                  glm::vec2(0.0f, itemHeight * static_cast<float>(i)));
        if (Text* label = At<Text>(item->transform(), textPath)) label->SetText(options_[i].text);
        if (Image* picture = At<Image>(item->transform(), imagePath)) picture->SetSprite(options_[i].image);
        if (Toggle* toggle = item->GetComponent<Toggle>()) {
            // The current option is ticked without notifying, and the listener is added
            // afterwards, so filling the list does not count as a pick.
            toggle->SetIsOnWithoutNotify(i == value_);
            // The new toggle state is ignored: clicking the option that is already ticked switches
            // it off but still picks it and closes the list.
            toggle->onValueChanged().Add([self, i](bool) {
                if (Dropdown* d = self.get()) {
                    d->SetValue(i);
                    d->Hide();
                }
            });
        }
    }
    // The items' parent (the list's content) grows to hold them all.
    if (auto* content = dynamic_cast<RectTransform*>(itemTemplate->parent());
        content && content != &list->transform())
        content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                           itemHeight * static_cast<float>(options_.size()));
    // The cloned template item served as the model for the copies and is hidden once they exist,
    // otherwise it would show as an extra entry.
    itemTemplate->gameObject().SetActive(false);
    list_ = list;
    // The list is parented beside the template, but the blocker goes to the outermost canvas so
    // that it covers the whole of it.
    blocker_ = MakeBlocker(*own->rootCanvas());
}

void Dropdown::Hide() {
    if (SceneObject* list = list_.get()) Destroy(list);
    if (SceneObject* blocker = blocker_.get()) Destroy(blocker);
    // The references are cleared at once, so a following Show is not refused because of the old
    // list. Calling this with nothing open destroys nothing.
    list_.Reset();
    blocker_.Reset();
    if (isActiveAndEnabled()) Select();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) Show();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    // The template is only a model to clone, so it is hidden whenever the dropdown is enabled.
    if (RectTransform* templ = templateRect()) templ->gameObject().SetActive(false);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // Closing first keeps the list and blocker, which live outside the dropdown's own object, from
    // staying behind.
    Hide();
    Selectable::OnDisable();
}

// The value is stored as read, without clamping or a callback, so it does not matter whether it
// comes before the options; OnEnable later refreshes the caption.
std::vector<FieldAccessor> Dropdown::ObjectTreeFields() {
    return {
        PropertyField<nlohmann::json, Dropdown>(
            "options",
            [](const Dropdown& d) {
                nlohmann::json list = nlohmann::json::array();
                for (const auto& o : d.options_) {
                    nlohmann::json entry{{"text", o.text}};
                    if (o.image) entry["image"] = UIAssetNames::TokenOf(o.image);
                    list.push_back(std::move(entry));
                }
                return list;
            },
            [](Dropdown& d, const nlohmann::json& list) {
                // Checked before the old options are cleared, so a value of the wrong type throws
                // and leaves them intact. Within an entry, a missing text reads as empty.
                if (!list.is_array())
                    throw nlohmann::json::type_error::create(302, "expected an array of options", &list);
                d.options_.clear();
                for (const auto& entry : list)
                    d.options_.push_back({entry.value("text", std::string()),
                                          UIAssetNames::Find<UISprite>(entry.value("image", std::string()))});
            }),
        PropertyField<int, Dropdown>(
            "value", [](const Dropdown& d) { return d.value_; }, [](Dropdown& d, int v) { d.value_ = v; }),
        QUELLMOOR_TREE_REF(Dropdown, template, template_),
        QUELLMOOR_TREE_REF(Dropdown, captionText, captionText_),
        QUELLMOOR_TREE_REF(Dropdown, captionImage, captionImage_),
        QUELLMOOR_TREE_REF(Dropdown, itemText, itemText_),
        QUELLMOOR_TREE_REF(Dropdown, itemImage, itemImage_)};
}

}  // namespace platform

QUELLMOOR_UI_COMPONENT("Platform.Dropdown", platform::Dropdown, platform::Selectable)
