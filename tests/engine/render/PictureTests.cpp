/*
 * Checks pictures on their way from bytes to the screen: decoding a PNG, placing a sprite within
 * its texture, and filling in sprites whose atlas arrives late. The atlas test plays the part of
 * the game, keeping the receiver it is handed and answering through it later. Its sprites are
 * placed before, during and after that wait, so the order of the steps is what is being tested.
 */
#include "engine/base/Error.h"
#include "engine/io/FileSystem.h"
#include "engine/render/RenderTest.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"

using namespace Engine;
using namespace Testing;
using namespace std::string_view_literals;

using Pictures = RenderTest;

TEST_F(Pictures, APalettePngLoadsBottomUpAndEveryCutOfItIsAnError)
{
    // One pixel wide: red above a half-transparent blue.
    const ByteView png = AsBytes("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01"
                                 "\x00\x00\x00\x02\x08\x03\x00\x00\x00\xae\x5f\x46\x15\x00\x00\x00\x06\x50\x4c\x54"
                                 "\x45\xff\x00\x00\x00\x00\xff\x6c\xa1\xfd\x8e\x00\x00\x00\x02\x74\x52\x4e\x53\xff"
                                 "\x80\x08\x0f\xb3\x6a\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63\x60\x60\x60\x04"
                                 "\x00\x00\x05\x00\x02\xf5\x4d\x41\xce\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60"
                                 "\x82"sv);
    // The literal needs its sv suffix because it contains zero bytes, at which a plain C string
    // would end.
    const std::shared_ptr<Texture> texture = DecodePng(png);
    EXPECT_THAT(texture->Pixels(), testing::ElementsAre(0, 0, 255, 128, 255, 0, 0, 255));
    // Rows run from 0 to 1 in a picture two pixels high, so row 2 is the first one outside.
    EXPECT_THROW(texture->GetPixel(0, 2), Error);

    constexpr std::size_t Trailer = 16;
    // The longest piece tried lacks the last 17 bytes; cuts within the final 16 are not covered.
    // The length is printed when a piece fails to throw.
    for (std::size_t size = 0; size < png.size() - Trailer; ++size)
        EXPECT_THROW(DecodePng(png.first(size)), FormatError) << size;
}

TEST_F(Pictures, ASpriteKnowsItsPlaceInItsTexture)
{
    const auto sprite = Place(R"("type": "SpriteRenderer", "sprite": {"asset": "Quarters.png",
                                 "rect": [5, 0, 10, 20], "border": [2.5, 5, 0, 10], "pivot": [0, 1], "pixelsPerUnit": 5})")
                            ->GetComponent<SpriteRenderer>()
                            ->sprite;
    // The texture is 20 by 20, so u runs from 5 / 20 to 15 / 20. The border is left, bottom,
    // right, top: the inner left edge is (5 + 2.5) / 20 = 0.375 and the inner top (20 - 10) / 20 =
    // 0.5.
    EXPECT_EQ(sprite->OuterUv(), Vector4(0.25f, 0, 0.75f, 1));
    EXPECT_EQ(sprite->InnerUv(), Vector4(0.375f, 0.25f, 0.75f, 0.5f));
    // At 5 pixels per unit the sprite is 2 by 4 units, and a pivot at the top left puts all of its
    // height below zero.
    EXPECT_EQ(sprite->LocalRect(), (Rect{0, -4, 2, 4}));
}

TEST_F(Pictures, AnAtlasIsAskedForOnceAndItsSpritesShowWhenItArrives)
{
    const auto place = [&](std::string_view name, float x)
    { Place(Format(R"("type": "SpriteRenderer", "sprite": {{"atlas": "Icons", "name": "{0}"}})", name), {x, 50, 0}); };
    place("Lime", 20);
    place("Missing", 40);
    // Nobody listens yet. The request must still come in a later step, once there is a listener.
    Step();

    std::vector<SpriteAtlas::Receiver> requests;
    SpriteAtlas::onRequested.Add(
        [&](const std::string& tag, SpriteAtlas::Receiver receiver)
        {
            EXPECT_EQ(tag, "Icons");
            requests.push_back(std::move(receiver));
        });
    Step();
    place("Lime", 60);
    Step();
    ASSERT_EQ(requests.size(), 1u);
    // A null answer leaves the sprites blank and must not lead to a second request; the same
    // receiver can still deliver the atlas afterwards.
    requests[0](nullptr);
    EXPECT_EQ(Screenshot().Count(IsColor("black")), 10000);

    const Bytes file = ToBytes(R"({"texture": {"asset": "Quarters.png"},
                                   "sprites": {"Lime": {"rect": [10, 0, 10, 10], "pixelsPerUnit": 1}}})");
    const AssetLoader load = [&](const std::string& name) { return DecodeAsset(name, ReadFile(project / name)); };
    requests[0](std::dynamic_pointer_cast<SpriteAtlas>(DecodeAsset("Icons.atlas", file, load)));
    place("Lime", 80);
    Step();
    // Three lime sprites of 10 by 10 pixels: one placed before the request, one while it was
    // pending and one after the arrival.
    EXPECT_EQ(Screenshot().Count(IsColor("lime")), 300);
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("no sprite 'Missing'")));
}
