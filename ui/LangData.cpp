/*
 * Maps a language number to a column of the row through a table of member pointers. Both methods
 * return a reference into the row, valid only as long as the row itself.
 */
#include "ui/LangData.h"

namespace ui {

const std::string& LangData::Text(ELangType type) const {
    // The enum's number is the index, so the order must match ELangType: 2 picks en. The caller
    // must pass 0 to 15; LangModule tests IsLangType first.
    static constexpr std::array<std::string LangData::*, kLangTypeCount> kColumns = {
        &LangData::zh_cn, &LangData::zh_tw, &LangData::en, &LangData::ja, &LangData::ko, &LangData::ru,
        &LangData::sp,    &LangData::fr,    &LangData::po, &LangData::ge, &LangData::ar, &LangData::It,
        &LangData::Ma,    &LangData::Vi,    &LangData::In, &LangData::Th};
    return this->*kColumns[static_cast<std::size_t>(type)];
}

const ImageData::Names& ImageData::Images(ELangType type) const {
    static constexpr std::array<Names ImageData::*, kLangTypeCount> kColumns = {
        &ImageData::zh_cn, &ImageData::zh_tw, &ImageData::en, &ImageData::ja, &ImageData::ko, &ImageData::ru,
        &ImageData::sp,    &ImageData::fr,    &ImageData::po, &ImageData::ge, &ImageData::ar, &ImageData::It,
        &ImageData::Ma,    &ImageData::Vi,    &ImageData::In, &ImageData::Th};
    return this->*kColumns[static_cast<std::size_t>(type)];
}

}  // namespace ui
