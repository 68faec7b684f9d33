#include "sdk/AndroidClass.h"

#include "platform/android/NativeClasses.h"

namespace sdk {

using platform::android::JavaClass;

JavaClass& AndroidClass::GameActHelper() {
    return JavaClass::Get(platform::android::kGameActHelper);
}
JavaClass& AndroidClass::BaseActivityHelper() {
    return JavaClass::Get(platform::android::kBaseActivityHelper);
}
JavaClass& AndroidClass::AdsManagerTemplate() {
    return JavaClass::Get(platform::android::kAdsManagerTemplate);
}
JavaClass& AndroidClass::AdsManager() {
    return JavaClass::Get(platform::android::kAdsManager);
}
JavaClass& AndroidClass::PayManagerTemplate() {
    return JavaClass::Get(platform::android::kPayManagerTemplate);
}
JavaClass& AndroidClass::FeedAdsGameHelper() {
    return JavaClass::Get(platform::android::kFeedAdsGameHelper);
}
JavaClass& AndroidClass::Cocos2dxAdsViewHelper() {
    return JavaClass::Get(platform::android::kCocos2dxAdsViewHelper);
}
JavaClass& AndroidClass::ShareHelper() {
    return JavaClass::Get(platform::android::kShareHelper);
}

}  // namespace sdk
