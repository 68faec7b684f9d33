/*
 * Checks the two memory pages: one lists the loaded objects of one kind, the other sums them up by
 * type. Tests add textures and texts of known size to the shared registry of loaded objects, take
 * a snapshot by call or by click, and compare records, totals and the summary line. Results change
 * when a snapshot is taken, not when objects are added or the page is drawn. A fixed clock makes
 * the time in the text predictable.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "debugger/RuntimeMemoryInformationWindow.h"
#include "debugger/RuntimeMemorySummaryWindow.h"
#include "platform/DateTime.h"
#include "platform/assets/LoadedAssets.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture2D.h"
#include "tests/debugger/DebuggerPageFixture.h"

namespace {

using debugger::RuntimeMemoryInformationWindow;
using debugger::RuntimeMemorySummaryWindow;
using platform::LoadedObjectKind;

// Marks the objects that these tests add, so that teardown can destroy them as a group and leave
// other loaded objects alone.
constexpr std::uint64_t kOwner = 0x6d656d;

class MemoryWindows : public debuggertest::DebuggerPageFixture {
protected:
    // The clock stands still at this moment, which is why the expected texts can contain
    // 2026-12-30 14:05:09 literally.
    void SetUp() override {
        DebuggerPageFixture::SetUp();
        platform::DateTime::SetNowSource([] { return platform::DateTime(2026, 12, 30, 14, 5, 9); });
    }
    // The registry and the clock source are shared beyond this fixture. Without this cleanup,
    // objects from one test would be counted in the snapshots of the next.
    void TearDown() override {
        platform::LoadedAssets::DestroyOwnedBy(kOwner);
        platform::DateTime::SetNowSource({});
        DebuggerPageFixture::TearDown();
    }
    // A texture of width x height pixels: 4 bytes each.
    static void Texture(const std::string& name, int width, int height) {
        platform::LoadedAssets::Add(std::make_shared<platform::Texture2D>(name, width, height), kOwner);
    }
    // A text counts one byte per character, so a length of 32 gives a sample of 32 bytes.
    static void Text(const std::string& name, std::size_t length) {
        platform::LoadedAssets::Add(std::make_shared<platform::TextAsset>(name, std::string(length, 'x')),
                                    kOwner);
    }

    // Samples textures alone; the second argument is the word used in the page's texts.
    std::shared_ptr<RuntimeMemoryInformationWindow> textures =
        std::make_shared<RuntimeMemoryInformationWindow>(LoadedObjectKind::Texture, "Texture");
};

// A comparable copy of the checked sample fields, so that a whole list can be compared in one
// expectation, order and marks included.
struct Row {
    std::string name;
    std::string type;
    std::int64_t size;
    bool highlight;
    friend bool operator==(const Row&, const Row&) = default;
};

std::vector<Row> Rows(const RuntimeMemoryInformationWindow& window) {
    std::vector<Row> rows;
    for (const auto& s : window.samples()) rows.push_back({s.Name, s.Type, s.Size, s.Highlight});
    return rows;
}

TEST_F(MemoryWindows, BeforeASnapshotThePageAsksForOne) {
    // An object is present from the start, so an empty list below can only mean that no snapshot
    // was taken.
    Texture("Gold", 4, 4);
    EXPECT_EQ(textures->SampleText(), "<b>Please take sample for Texture first.</b>");
    Show(textures);
    RunFrames(3);
    EXPECT_TRUE(textures->samples().empty()) << "drawing does not sample";
    RuntimeMemorySummaryWindow summary;
    EXPECT_EQ(summary.SampleText(), "<b>Please take sample first.</b>");
}

TEST_F(MemoryWindows, TheButtonTakesASnapshotSortedBySizeThenTypeThenNameWithEqualRunsMarked) {
    // Added out of order on purpose. At 4 bytes a pixel, Sky is 64 * 32 * 4 = 8192 bytes, an Icon
    // 1024, and a and b 256 each, which leaves the name to decide between the last two.
    Texture("b", 8, 8);
    Texture("Sky", 64, 32);
    Texture("a", 8, 8);
    Texture("Icon", 16, 16);
    Texture("Icon", 16, 16);
    Texture("Icon", 16, 16);
    Text("Table", 10000);  // another kind: not listed
    Show(textures);
    Frame();
    Click({100.0f, 70.0f});  // "Take Sample for Texture", below the title
    ASSERT_TRUE(textures->sampleTime());
    // In a run of equal name, type and size the first entry stays unmarked and the following ones
    // are marked: three Icons give two marks. Equal size alone is not enough, as a and b show.
    EXPECT_EQ(Rows(*textures), (std::vector<Row>{{"Sky", "Texture2D", 8192, false},
                                                 {"Icon", "Texture2D", 1024, false},
                                                 {"Icon", "Texture2D", 1024, true},
                                                 {"Icon", "Texture2D", 1024, true},
                                                 {"a", "Texture2D", 256, false},
                                                 {"b", "Texture2D", 256, false}}));
    // 8192 + 3072 + 512 = 11776 bytes, which the text shows as 11.50 KB. The two marked Icons make
    // up the 2048 duplicate bytes.
    EXPECT_EQ(textures->sampleSize(), 8192 + 3 * 1024 + 2 * 256);
    EXPECT_EQ(textures->duplicateSampleCount(), 2);
    EXPECT_EQ(textures->duplicateSampleSize(), 2048);
    EXPECT_EQ(textures->SampleText(),
              "<b>6 Textures (11.50 KB) obtained at 2026-12-30 14:05:09, while 2 Textures (2.00 KB) might be "
              "duplicated.</b>");
}

TEST_F(MemoryWindows, ASnapshotWithoutDuplicatesUsesTheShortLineAndTheNextSnapshotReplacesIt) {
    Texture("Gold", 2, 2);
    textures->TakeSample();
    EXPECT_EQ(textures->SampleText(), "<b>1 Textures (16 Bytes) obtained at 2026-12-30 14:05:09.</b>");
    Texture("Gold", 2, 2);
    // The count becomes 2 and not 3, because the new snapshot starts from an empty list instead of
    // adding to the old one.
    textures->TakeSample();
    EXPECT_EQ(textures->duplicateSampleCount(), 1);
    EXPECT_EQ(
        textures->SampleText(),
        "<b>2 Textures (32 Bytes) obtained at 2026-12-30 14:05:09, while 1 Textures (16 Bytes) might be "
        "duplicated.</b>");
}

TEST_F(MemoryWindows, AThousandObjectsAreCountedButOnlyTheLargest300Listed) {
    Show(textures);
    // Heights run from 1 to 50, so sizes range from 4 to 200 bytes with 20 textures of each. The
    // names all differ.
    for (int i = 0; i < 1000; ++i) Texture("T" + std::to_string(i), 1, 1 + i % 50);
    textures->TakeSample();
    EXPECT_EQ(textures->samples().size(), 1000u);
    EXPECT_EQ(textures->SampleText().rfind("<b>1000 Textures (", 0), 0u) << textures->SampleText();
    // The page's end, once a frame has laid the list out.
    Frame();
    // Far beyond the content, so the following frames bring the position back to the real end of
    // the page.
    textures->SetScrollPosition({0.0f, 1e30f});
    RunFrames(2);
    // The last scroll offset plus the visible height gives the content length. About 300 rows of
    // 22 units make 6600, inside the bounds of 6000 and 7930; 1000 rows would need about 22000.
    const float end = textures->scrollPosition().y + kWindow.height;
    // Each listed row is one line of text with the spacing between rows (about 22 units).
    EXPECT_GT(end, 300.0f * 20.0f);
    EXPECT_LT(end, 305.0f * 26.0f) << "no more than 300 rows and the header are drawn";
}

TEST_F(MemoryWindows, TheSummaryCountsAndSumsByTypeLargestFirstEqualSizesByFewerObjects) {
    for (int i = 0; i < 4; ++i) Texture("Small" + std::to_string(i), 2, 2);  // 4 x 16 bytes
    Text("A", 32);
    Text("B", 32);
    Texture("Big", 100, 100);
    RuntimeMemorySummaryWindow summary;
    summary.TakeSample();
    // Count and size are added up over the records, so the totals are checked without assuming
    // that the test's own objects are the only ones loaded.
    std::vector<std::string> order;
    std::int64_t total = 0;
    int count = 0;
    for (const auto& record : summary.records()) {
        order.push_back(record.Name);
        total += record.Size;
        count += record.Count;
    }
    EXPECT_EQ(summary.sampleCount(), count);
    EXPECT_EQ(summary.sampleSize(), total);
    // Gives the index of a type in the record order. The name must be present, since a missing one
    // yields the position past the end.
    const auto at = [&](const std::string& name) {
        return std::find(order.begin(), order.end(), name) - order.begin();
    };
    const auto& texture = summary.records()[static_cast<std::size_t>(at("Texture2D"))];
    EXPECT_EQ(texture.Count, 5);
    // Big takes 100 * 100 * 4 = 40000 bytes and the four small textures 4 * 16 = 64.
    EXPECT_EQ(texture.Size, 40000 + 64);
    const auto& text = summary.records()[static_cast<std::size_t>(at("TextAsset"))];
    EXPECT_EQ(text.Count, 2);
    EXPECT_EQ(text.Size, 64);
    // Compares neighbours, which is enough to prove the whole order: larger sizes first, and at
    // equal size the count must not fall.
    for (std::size_t i = 1; i < summary.records().size(); ++i) {
        const auto& a = summary.records()[i - 1];
        const auto& b = summary.records()[i];
        EXPECT_TRUE(a.Size > b.Size || (a.Size == b.Size && a.Count <= b.Count)) << a.Name << " " << b.Name;
    }
    EXPECT_EQ(summary.SampleText().rfind("<b>" + std::to_string(count) + " Objects (", 0), 0u);
    EXPECT_NE(summary.SampleText().find("obtained at 2026-12-30 14:05:09.</b>"), std::string::npos);
}

TEST_F(MemoryWindows, SummaryRecordsOfEqualSizeAreOrderedBySmallerCountFirst) {
    // Both types come to 64 bytes, the texts with two objects and the texture with one, so the
    // count alone decides their order.
    Text("A", 32);
    Text("B", 32);
    Texture("One", 4, 4);  // 64 bytes in one object
    RuntimeMemorySummaryWindow summary;
    summary.TakeSample();
    std::vector<std::string> order;
    // Keeps the tied records and passes over types of other sizes that may also be loaded.
    for (const auto& record : summary.records())
        if (record.Size == 64) order.push_back(record.Name);
    EXPECT_EQ(order, (std::vector<std::string>{"Texture2D", "TextAsset"}));
}

TEST_F(MemoryWindows, TheSummaryButtonTakesTheSnapshotAndThePageListsEveryRecord) {
    auto summary = std::make_shared<RuntimeMemorySummaryWindow>();
    Texture("Gold", 2, 2);
    Show(summary);
    Frame();
    // The sampling button lies at the same place as on the texture page.
    Click({100.0f, 70.0f});
    // The sample time has no value until a snapshot is taken, so this shows that the click reached
    // the button.
    ASSERT_TRUE(summary->sampleTime());
    EXPECT_FALSE(summary->records().empty());
}

}  // namespace
