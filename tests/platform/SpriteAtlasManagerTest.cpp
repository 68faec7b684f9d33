/*
 * Follows an atlas request from the event, through the handler's later delivery, to the callbacks
 * that wait for it. The handler only stores each request, so a test decides when to answer and
 * whether with an atlas or with none. What has been delivered stays bound to its tag until the
 * atlas is destroyed.
 */
#include <gtest/gtest.h>

#include "platform/assets/AssetPackage.h"
#include "platform/assets/SpriteAtlasManager.h"
#include "tests/platform/AssetFixture.h"

namespace {

using asset_testing::AssetTest;
using platform::AssetRef;
using platform::SpriteAtlas;
using platform::SpriteAtlasManager;

// Stands in for the game's handler: remembers each request to answer it later.
struct Handler {
    // Holds the tag and the function that answers it, in the order the requests came in.
    std::vector<std::pair<std::string, SpriteAtlasManager::Deliver>> requests;
    void OnAtlasRequested(const std::string& tag, SpriteAtlasManager::Deliver deliver) {
        requests.emplace_back(tag, std::move(deliver));
    }
};

class LateBoundAtlases : public AssetTest {
protected:
    // Loads a real atlas from a sample package and hooks the handler to the static event. The
    // binding holds a pointer to the fixture's handler, so no request may be raised through it
    // once the fixture is gone.
    void SetUp() override {
        AssetTest::SetUp();
        package = platform::AssetPackage::LoadFromFile(
            WritePackage("s.engine3d", asset_testing::Build(asset_testing::SamplePackage())));
        atlas = package->LoadAsset<SpriteAtlas>("Icons");
        SpriteAtlasManager::atlasRequested() +=
            platform::Delegate<void(const std::string&, SpriteAtlasManager::Deliver)>::Bind(
                &handler, &Handler::OnAtlasRequested);
    }

    std::shared_ptr<platform::AssetPackage> package;
    AssetRef<SpriteAtlas> atlas;
    Handler handler;
};

TEST_F(LateBoundAtlases, ARequestIsRaisedOnceAndEveryWaiterGetsTheDeliveredAtlas) {
    std::vector<SpriteAtlas*> answers;
    // Records the raw pointer, so an answer without an atlas would show up as null.
    auto record = [&](AssetRef<SpriteAtlas> a) { answers.push_back(a.get()); };
    SpriteAtlasManager::RequestAtlas("Common/Icons", record);
    SpriteAtlasManager::RequestAtlas("Common/Icons", record);

    // The second request finds the first still open and joins it instead of raising the event
    // again.
    ASSERT_EQ(handler.requests.size(), 1u);
    EXPECT_EQ(handler.requests[0].first, "Common/Icons");
    EXPECT_TRUE(answers.empty());

    handler.requests[0].second(atlas);
    EXPECT_EQ(answers, (std::vector{atlas.get(), atlas.get()}));

    // Bound now: answered at once, the handler is not asked again; a second delivery changes nothing.
    SpriteAtlasManager::RequestAtlas("Common/Icons", record);
    // A late empty delivery neither calls the waiters again nor removes the atlas already bound.
    handler.requests[0].second(nullptr);
    EXPECT_EQ(answers.size(), 3u);
    EXPECT_EQ(handler.requests.size(), 1u);
    EXPECT_EQ(SpriteAtlasManager::GetBoundAtlas("Common/Icons").get(), atlas.get());
}

TEST_F(LateBoundAtlases, AFailedDeliveryAnswersNoneAndTheNextRequestAsksAgain) {
    int nones = 0;
    // Adds one when the answer is empty, so the counter shows how many waiters were told there is
    // no atlas.
    SpriteAtlasManager::RequestAtlas("Missing", [&](AssetRef<SpriteAtlas> a) { nones += !a; });
    handler.requests[0].second(nullptr);
    SpriteAtlasManager::RequestAtlas("Missing", [&](AssetRef<SpriteAtlas> a) { nones += !a; });
    // Only the first request has been answered. A failed delivery binds nothing, so the second
    // raised the event again and is still waiting.
    EXPECT_EQ(nones, 1);
    EXPECT_EQ(handler.requests.size(), 2u);
}

TEST_F(LateBoundAtlases, AnAtlasDestroyedWithItsPackageIsRequestedAgain) {
    SpriteAtlasManager::RequestAtlas("Icons", [](AssetRef<SpriteAtlas>) {});
    handler.requests[0].second(atlas);
    package->Unload(true);
    // Unload(true) destroys the atlas even though the fixture still holds a reference, so the tag
    // counts as unbound again.
    EXPECT_FALSE(SpriteAtlasManager::GetBoundAtlas("Icons"));
    SpriteAtlasManager::RequestAtlas("Icons", [](AssetRef<SpriteAtlas>) {});
    EXPECT_EQ(handler.requests.size(), 2u);
}

TEST_F(LateBoundAtlases, WithNobodyListeningTheRequestIsAnsweredNoneWithAWarning) {
    // Removes the fixture's handler. With nobody left to deliver, the callback has to run inside
    // RequestAtlas itself, or the waiter would never hear back.
    SpriteAtlasManager::atlasRequested().Clear();
    bool answered = false;
    SpriteAtlasManager::RequestAtlas("Icons", [&](AssetRef<SpriteAtlas> a) { answered = !a; });
    EXPECT_TRUE(answered);
    EXPECT_TRUE(Logged("SpriteAtlasManager.atlasRequested wasn't listened to while Icons requested."));
}

}  // namespace
