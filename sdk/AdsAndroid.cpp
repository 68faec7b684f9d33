#include "sdk/AdsAndroid.h"

#include "sdk/AndroidClass.h"
#include "sdk/NativeCall.h"

namespace sdk {

void AdsAndroid::HideBannerStatic() {
    NativeCall::Call(AndroidClass::AdsManagerTemplate(), "hideBannerStatic", NativeLine::Write, {});
}
bool AdsAndroid::IsShowVideoStatic() {
    return NativeCall::Call<bool>(AndroidClass::AdsManagerTemplate(), "isShowVideoStatic", NativeLine::Write,
                                  {});
}
bool AdsAndroid::IsVideoReadyStatic() {
    return NativeCall::Call<bool>(AndroidClass::AdsManagerTemplate(), "isVideoReadyStatic", NativeLine::Write,
                                  {});
}
std::int32_t AdsAndroid::GetDrawVideoButtonStatusStatic() {
    return NativeCall::Call<std::int32_t>(AndroidClass::AdsManager(), "getDrawVideoButtonStatusStatic",
                                          NativeLine::Write, {});
}
void AdsAndroid::ShowDrawVideoStatic() {
    NativeCall::Call(AndroidClass::AdsManager(), "showDrawVideoStatic", NativeLine::Write, {});
}

}  // namespace sdk
