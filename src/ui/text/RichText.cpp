/*
 * Shows pictures inside a text by leaving a gap for each and laying a child image over it. Setting
 * the rich text decodes it into plain units and a picture list; building the mesh finds where the
 * gaps fell; the next late update creates, places or hides the images. The emoji variants change
 * only what is decoded or measured and leave this path as it is.
 */
#include "ui/text/RichText.h"

#include "engine/base/Utf.h"
#include "ui/text/EmojiDecoder.h"

namespace vorpel {

void RichText::Describe(Class<RichText, TText>& c) {
    c.Doc(
        "A text with pictures: each picture tag of `richText` leaves a square gap, and a child image is put over it.");
    // Authored, so that a clone takes over the images that were cloned with it.
    c.Field<&RichText::images>("images", Authored | Scripted)
        .Hidden()
        .Doc("The child images that show the pictures, reused in order; those not needed are inactive.");
    // A nil from a script arrives as an empty optional and is set as an empty text.
    c.Property(
         "richText", [](RichText& self) { return self.GetRichText(); },
         [](RichText& self, std::optional<std::string> value) { self.SetRichText(value.value_or("")); },
         Authored | Scripted)
        .Doc(
            "The text with picture tags, U+2259, a sprite name, an optional comma and y offset, U+2259; it replaces "
            "`text`.");
}

void EmojiRichText::Describe(Class<EmojiRichText, RichText>& c) {
    c.Doc("A rich text that measures a text with its picture tags, each counting as one ideographic space.");
    c.Method<&EmojiRichText::GetTextHeight>("GetTextHeight")
        .Doc(
            "measured",
            "The height `measured` would take in the dynamic font, tags as written, wrapped at the rectangle's width.");
    c.Method<&EmojiRichText::GetTextSize>("GetTextSize")
        .Doc("measured, maxWidth, minHeight",
             "The size of `measured` with each picture tag as one space: its width up to `maxWidth`, at least "
             "`minHeight` tall.");
}

void EmojiInputRichText::Describe(Class<EmojiInputRichText, RichText>& c) {
    c.Doc("Shows what players type with pictures for their emoji; `text` and `richText` both take the raw text.");
}

VORPEL_REGISTER(RichText);
VORPEL_REGISTER(EmojiRichText);
VORPEL_REGISTER(EmojiInputRichText);

void RichText::SetRichText(std::string value) {
    if (value == richText) return;
    richText = std::move(value);
    // Must come before `UpdateSDFText`, which asks `LayoutUnits` for the text to check, and that
    // is `decoded`. The call is virtual, so a subclass can change the pictures here.
    decoded = DecodePic(richText, decodedPictures);
    UpdateSDFText();
    SetVerticesDirty();
    SetLayoutDirty();
}

std::u16string RichText::DecodePic(std::string_view s, std::vector<RichTextPicItem>& pictures) const {
    std::u16string shown;
    DecodePictureTags(ToUtf16(s), shown, pictures);
    return shown;
}

void RichText::OnPopulateMesh(VertexBuffer& vh) {
    // `SetRichText` leaves the base's stored text alone; it catches up here, when the mesh is
    // built.
    if (Units() != decoded) StoreText(ToUtf8(decoded));
    TextOnPopulateMesh(vh, decoded);
    picInfos = decodedPictures;
    // The gaps are measured before `OnAdvPopulateMesh` gets the mesh, so the boxes are those of
    // the glyphs as first laid out. A picture whose glyph is not in the mesh keeps the position
    // and size it was decoded with.
    for (RichTextPicItem& picture : picInfos) {
        const size_t glyph = GlyphOfUnit(picture.index);
        if (const std::optional<Rect> gap = GlyphRows::Bounds(vh, glyph, glyph + 1)) {
            picture.startPos = Vector3(gap->Min(), 0);
            picture.picSize = static_cast<float>(Style().fontSize);
        }
    }
    // The images are left for `LateUpdate`; the flag makes that work happen once after a rebuild,
    // not every frame.
    isNeedRebuild = true;
    OnAdvPopulateMesh(vh, decoded);
}

void RichText::LateUpdate() {
    if (!std::exchange(isNeedRebuild, false)) return;
    RefreshImages();
    // Setting a sprite's name can run scripts, which may do anything to either list.
    for (size_t index = 0; IsAlive() && index < std::min(images.size(), picInfos.size()); ++index) {
        if (TImage* image = images[index].Get()) Place(*image, RichTextPicItem(picInfos[index]));
    }
}

// Destroyed images go first, so the rest close up and keep their order. The list is never cut to
// the number of pictures: going from three to one leaves two images inactive for later use.
// Switching on the first ones also brings back those that `Place` had hidden.
void RichText::RefreshImages() {
    std::erase_if(images, [](const auto& each) { return !each; });
    while (images.size() < picInfos.size()) {
        images.emplace_back(&GameObject::Create("rich image", &transform()).AddComponent<TImage>());
    }
    for (size_t index = 0; index < images.size(); ++index) {
        if (images[index]) images[index]->gameObject().SetActive(index < picInfos.size());
    }
}

void RichText::Place(TImage& image, const RichTextPicItem& picture) const {
    image.SetSpriteName(picture.spriteName);
    // Setting the name can end in the image's destruction, after which its transform must not be
    // touched.
    if (!image.IsAlive()) return;
    image.SetRatioSize(picture.picSize, picture.picSize);

    const Rect& area = rectTransform().GetRect();
    const Vector2 middle = Vector2(picture.startPos) + picture.picSize / 2 + Vector2(0, picture.offsetY);
    // The anchored position is given from the rectangle's centre. A gap at (10, 20) of size 24
    // with offset 2 has its middle at (22, 34); with the centre at (50, 0) the image goes to (-28,
    // 34).
    image.rectTransform().SetAnchoredPosition(middle - area.Center());
    if (middle.x > area.XMax()) image.gameObject().SetActive(false);
}

Vector2 EmojiRichText::GetTextSize(std::string_view measured, float maxWidth, float minHeight) const {
    std::vector<RichTextPicItem> pictures;
    // The picture list is needed only for the call and is dropped; the object's own pictures stay
    // as they are.
    return RichText::GetTextSize(ToUtf8(DecodePic(measured, pictures)), maxWidth, minHeight);
}

void EmojiInputRichText::SetText(std::string value) {
    // The decoded units are renewed first, because the base's `SetText` checks the font against
    // them. The value is copied here and may be moved only in the second call.
    SetRichText(value);
    RichText::SetText(std::move(value));
}

void EmojiInputRichText::SetRichText(std::string value) {
    // What is stored, and compared to find out whether anything changed, is the text with its
    // emoji already turned into tags or stars.
    RichText::SetRichText(EmojiDecoder().EncodeEmoji(value));
}

/// A player can type a picture tag too, and must not make the phones of others fetch an address of their choosing.
std::u16string EmojiInputRichText::DecodePic(std::string_view s, std::vector<RichTextPicItem>& pictures) const {
    std::u16string shown = RichText::DecodePic(s, pictures);
    for (RichTextPicItem& picture : pictures) {
        // Only the name is swapped; the gap and the offset stay, so the layout is the same either
        // way.
        if (picture.spriteName.find("://") != std::string::npos) picture.spriteName = fallbackPicture;
    }
    return shown;
}

} // namespace vorpel
