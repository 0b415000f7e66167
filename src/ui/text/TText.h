#pragma once

#include "engine/toolkit/graphics/Text.h"
#include "ui/graphics/ControlledGraphic.h"
#include "ui/text/GlyphRows.h"
#include "ui/text/sdf/SDFGenerateInfo.h"

namespace vorpel {

class SDFFont;

enum class TTextColorType { Single, Gradient };

/// The framework's text. It draws from its distance-field font while that has every character of the text, and
/// otherwise from its dynamic font, with effects applied to the finished mesh.
class TText : public ControlledGraphic<Text>, public IGrayable {
public:
    static void Describe(Class<TText, Text>& c);

    /// Also stops a number tween, and chooses the font for the new text.
    void SetText(std::string value) override;

    // Changing one of these does not check the text against the font: its next change does.
    const Ref<SDFFont>& GetSDFFont() const { return sdfFont; }
    void SetSDFFont(Ref<SDFFont> value);
    void SetForceDynamic(bool value);

    /// Whether it draws from the distance-field font wherever that covers the text.
    bool IsSDF() const { return sdfFont && !forceDynamic; }

    /// Checks whether the distance-field font covers the text, and measures it there if so.
    void UpdateSDFText();
    SDFGenerateInfo GetSDFGenrateInfo() const;

    void ChangeGray(int gray) override;
    Ref<Material> GetMaterial() override;
    Ref<Texture> MainTexture() override;
    float PreferredWidth() override;
    float PreferredHeight() override;
    LayoutWish Measure(Axis axis) override;

    /// Takes the text for `languageKey` from the localisation hook.
    void SetLocalLanguage();

    /// Counts from one number to the other over that much game time.
    void TweenInt(int from, int to, float duration) { TweenIntWithFormat("{0}", from, to, duration); }
    void TweenIntWithFormat(std::string format, int from, int to, float duration);

    /// Adds a line to each line of the text, `hdelta` of the way down its glyphs and `sizeDelta` as thick as a "_".
    void ApplyLine(VertexBuffer& vh, float hdelta, const Color& lineColor, float sizeDelta) const;

    // Both measure in the dynamic font.
    float GetTextHeight(std::string_view measured) const;
    virtual Vector2 GetTextSize(std::string_view measured, float maxWidth, float minHeight) const;

    void Awake() override;
    void Start() override { SetLocalLanguage(); }
    void OnValidate() override;

    /// The localisation hook: a key in, text or nil out.
    static Static<Callback<Value(std::string)>> getValueFunc;

    // A change to these shows with the next rebuild. One by a script asks for that.
    TTextColorType colorType = TTextColorType::Single;
    Color gradientTopColor = Color::white;
    Color gradientBottomColor{1, 0.92156863f, 0.015686275f, 1};
    bool isUnderLine = false;
    bool isStrickLine = false;
    Color strickLineColor = Color::white;
    bool isTailCut = false;     ///< One line that is too wide ends in "...".
    bool isWrapTailCut = false; ///< So do lines that are too many.
    bool isShadow = false;
    Vector2 shadowDistance{1, -1};
    Color shadowColor = Color::black;
    bool isOutLine = false;
    Vector2 outLineDistance{1, 1}; ///< Only x counts.
    Color outLineColor{0.4f, 1, 0, 1};
    bool isRevert = false; ///< Text that runs down past the rectangle goes on in columns, `xGap` apart.
    int xGap = 0;

    bool isUseMultiLanguage = false;
    std::string languageKey;
    int fontStyleID = -1;
    int colorStyleID = -1;

protected:
    void OnPopulateMesh(VertexBuffer& vh) override;
    virtual void OnSDFPopulateMesh(VertexBuffer& vh);

    /// The bare glyphs of `shown`, from whichever font draws.
    virtual void TextOnPopulateMesh(VertexBuffer& vh, std::u16string_view shown);

    /// The effects, on what `TextOnPopulateMesh` made of `shown`.
    virtual void OnAdvPopulateMesh(VertexBuffer& vh, std::u16string_view shown);

    /// Between those two: the glyph of a unit of `shown`. The distance-field font gives colour tags none.
    size_t GlyphOfUnit(size_t unit) const;
    const GlyphRows& Rows() const { return rows; }

private:
    bool DrawsSDF() const { return IsSDF() && canSDF; }
    void FollowPath();
    Sequence Count(std::string format, int from, int to, float duration);

    void Generate(VertexBuffer& vh, std::u16string_view shown, const SDFGenerateInfo& info);
    void CutTail(VertexBuffer& vh, std::u16string_view shown);
    const Geometry& Ellipsis();
    void ApplyGradient(VertexBuffer& vh);
    void ApplyOutlineAndShadow(VertexBuffer& vh);

    Ref<SDFFont> sdfFont;
    bool forceDynamic = false;
    bool canSDF = true;
    Vector2 sdfPerSize;
    float sdfPW = 0;
    float sdfPH = 0;
    SequenceHandle tweenCor;
    GlyphRows rows;
};

} // namespace vorpel
