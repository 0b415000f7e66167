#pragma once

#include "ui/graphics/TImage.h"
#include "ui/text/TText.h"
#include "ui/text/markup/PictureTags.h"

namespace vorpel {

/// A text with pictures in it. Each picture tag of `richText` leaves a square gap in the mesh, and the late update
/// after a rebuild puts a child image over every gap.
class RichText : public TText {
public:
    static void Describe(Class<RichText, TText>& c);

    const std::string& GetRichText() const { return richText; }
    virtual void SetRichText(std::string value);

    void LateUpdate() override;

    std::vector<Ref<TImage>> images; ///< Reused by position; those that are not needed are inactive.

protected:
    /// The text of `s` with an ideographic space for each of its `pictures`.
    virtual std::u16string DecodePic(std::string_view s, std::vector<RichTextPicItem>& pictures) const;

    const std::u16string& LayoutUnits() const override { return decoded; }
    void OnPopulateMesh(VertexBuffer& vh) override;

private:
    void RefreshImages();
    void Place(TImage& image, const RichTextPicItem& picture) const;

    std::string richText;
    std::u16string decoded;
    std::vector<RichTextPicItem> decodedPictures;
    std::vector<RichTextPicItem> picInfos; ///< Those of the last mesh.
    bool isNeedRebuild = false;
};

/// A rich text that can measure a text with its pictures.
class EmojiRichText : public RichText {
public:
    static void Describe(Class<EmojiRichText, RichText>& c);

    Vector2 GetTextSize(std::string_view measured, float maxWidth, float minHeight) const override;
};

/// Shows what players type, with sprites for their emoji. Its `text` and `richText` both take the raw text.
class EmojiInputRichText : public RichText {
public:
    static void Describe(Class<EmojiInputRichText, RichText>& c);

    void SetText(std::string value) override;
    void SetRichText(std::string value) override;

protected:
    std::u16string DecodePic(std::string_view s, std::vector<RichTextPicItem>& pictures) const override;
};

} // namespace vorpel
