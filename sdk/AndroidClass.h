#pragma once

#include "platform/android/JavaClass.h"

namespace sdk {

// The Java classes of the native SDK through which every native call of the bridge is made, each made on
// first use and kept for the run.
class AndroidClass {
public:
    static platform::android::JavaClass& GameActHelper();
    static platform::android::JavaClass& BaseActivityHelper();
    static platform::android::JavaClass& AdsManagerTemplate();
    static platform::android::JavaClass& AdsManager();
    static platform::android::JavaClass& PayManagerTemplate();
    static platform::android::JavaClass& FeedAdsGameHelper();
    static platform::android::JavaClass& Cocos2dxAdsViewHelper();
    static platform::android::JavaClass& ShareHelper();
};

}  // namespace sdk
