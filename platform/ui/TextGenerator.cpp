/*
 * Turns a string and its settings into positioned glyph quads with one atlas texture, or just into
 * a size, and shares the results through a least-recently-used cache. The public calls go through
 * Cached, which runs Build on a miss: markup is parsed into runs, Measure breaks them into lines,
 * and for a full layout the lines are then cut, aligned and packed by PackAtlas. Measuring happens
 * in whole screen pixels, with the extents multiplied by the scale; positions and sizes are
 * divided by the scale again on output.
 */
#include "platform/ui/TextGenerator.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <unordered_map>

#include "platform/ui/GlyphCache.h"
#include "platform/ui/RichText.h"

namespace platform {
namespace {

constexpr std::size_t kCacheCapacity = 512;
constexpr int kAtlasWidth = 1024;

std::vector<char32_t> DecodeUtf8(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // A bad lead byte or a sequence cut off by the end of the text becomes one replacement
        // character, and only one byte is skipped so that decoding can resume at the next.
        if (length == 0 || i + length > text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask strips the length bits of the lead byte. E2 82 AC has length 3, so E2 & 0F = 2,
        // and adding six bits twice gives 82 and then 20AC.
        char32_t cp = length == 1 ? c : c & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next >> 6) == 2;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(valid ? cp : U'\uFFFD');
        // After a bad continuation byte only the lead is consumed: C3 41 yields a replacement
        // character and then the letter A.
        i += valid ? length : 1;
    }
    return out;
}

bool IsWide(char32_t c) {
    // One threshold instead of a table, so emoji and the replacement character also allow a break
    // on either side.
    return c >= 0x2E80;
}
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// The colour points into the runs of the Measured that owns the item. Moving a Measured keeps
// those pointers good, but a copy would still point into its source.
struct Item {
    char32_t codepoint;
    int pixelSize;
    int style;
    const Glyph* glyph;
    const FontMetrics* metrics;
    const std::optional<Color32>* color;
};

struct Line {
    std::size_t begin = 0, end = 0;  // items; end excludes a space the line broke at
    int width = 0;
    int height = 0;
    int ascent = 0;
};

struct Measured {
    std::vector<Item> items;
    std::vector<Line> lines;
    std::vector<TextRun> runs;
    int width = 0;
    int height = 0;
};

int PixelSize(int size, float scale) {
    // At least one pixel, because a font size of 0 or a tiny scale would round to nothing. Size 14
    // at scale 1.5 gives 21.
    return std::max(1, static_cast<int>(std::lround(size * scale)));
}

int Advance(const Item& item) {
    return item.glyph ? item.glyph->advance : 0;
}

// Ends the line at `end` (spaces it broke at do not count) with the height and ascent of its tallest run.
void CloseLine(Measured& m, std::size_t begin, std::size_t end, bool trimSpaces, const TextSettings& s,
               const FontMetrics* base) {
    Line line{begin, end};
    while (trimSpaces && line.end > line.begin && IsSpace(m.items[line.end - 1].codepoint)) --line.end;
    int skip = base ? base->lineSkip : 0;
    int ascent = base ? base->ascent : 0;
    // The base font sets the height of empty lines only. A line made wholly of smaller runs may be
    // lower than the base: a skip of 12 stays 12 even if the base has 20.
    if (line.end > line.begin) skip = ascent = 0;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        line.width += Advance(m.items[i]);
        if (!m.items[i].metrics) continue;
        skip = std::max(skip, m.items[i].metrics->lineSkip);
        ascent = std::max(ascent, m.items[i].metrics->ascent);
    }
    // Line spacing stretches the distance between lines but not the ascent, so the baseline keeps
    // its place below the line's top.
    line.height = static_cast<int>(std::lround(skip * s.lineSpacing));
    line.ascent = ascent;
    m.lines.push_back(line);
}

// Lays the characters into lines at the given size. Lines may break after spaces and before or after wide
// (CJK) characters; a word longer than the line breaks between characters.
Measured Measure(const std::vector<TextRun>& runs, const TextSettings& s, int size) {
    Measured m;
    // Copied before any item is made, since the items take addresses of colours in this copy and
    // outlive the caller's view of the loop.
    m.runs = runs;
    GlyphCache& cache = GlyphCache::Get();
    const FontMetrics* base = cache.Metrics(s.font, PixelSize(size, s.scale), s.fontStyle);
    for (const TextRun& run : m.runs) {
        // A size from markup wins over the given one, so the best-fit search changes only runs
        // without their own size.
        const int pixels = PixelSize(run.size > 0 ? run.size : size, s.scale);
        const int style =
            s.fontStyle | (run.bold ? GlyphCache::kBold : 0) | (run.italic ? GlyphCache::kItalic : 0);
        const FontMetrics* metrics = cache.Metrics(s.font, pixels, style);
        for (char32_t c : DecodeUtf8(run.text))
            m.items.push_back({c, pixels, style, c == U'\n' ? nullptr : cache.Find(s.font, pixels, style, c),
                               metrics, &run.color});
    }
    if (m.items.empty()) return m;
    // The small margin keeps float error in the scaling from wrapping a line that fits exactly.
    const float maxWidth = s.extents.x * s.scale + 0.01f;
    std::size_t begin = 0;
    std::size_t breakAt = 0;  // where the next line would start; 0 (or begin): nowhere yet
    int width = 0;
    for (std::size_t i = 0; i < m.items.size(); ++i) {
        const char32_t c = m.items[i].codepoint;
        if (c == U'\n') {
            // The newline belongs to neither line and spaces before it still count. A text ending
            // in a newline gets a last empty line with the base font's height.
            CloseLine(m, begin, i, false, s, base);
            begin = breakAt = i + 1;
            width = 0;
            continue;
        }
        // Set before the overflow test, so a wide character that does not fit can itself move to
        // the next line.
        if (IsWide(c) && i > begin) breakAt = i;
        const int advance = Advance(m.items[i]);
        // A space never starts a new line; it hangs over the edge and is trimmed later. Requiring
        // i > begin puts at least one character on each line, even in a rectangle of zero width.
        if (s.wrap && !IsSpace(c) && width + advance > maxWidth && i > begin) {
            // With ten-pixel characters and a width of 50, "abc defg" overflows at e. The last
            // break is after the space, so the line closes as "abc", 30 wide, and d is carried
            // over.
            const std::size_t cut = breakAt > begin ? breakAt : i;
            CloseLine(m, begin, cut, true, s, base);
            begin = breakAt = cut;
            while (begin < i && IsSpace(m.items[begin].codepoint)) ++begin;
            width = 0;
            // Characters already passed but moved to the new line must be counted again; in the
            // example above d brings the width back to 10.
            for (std::size_t k = begin; k < i; ++k) width += Advance(m.items[k]);
        }
        width += advance;
        if (IsSpace(c) || IsWide(c)) breakAt = i + 1;
    }
    // Trailing spaces drop out of the last line only when wrapping; without it they add to the
    // width.
    CloseLine(m, begin, m.items.size(), s.wrap, s, base);
    for (const Line& l : m.lines) {
        m.width = std::max(m.width, l.width);
        m.height += l.height;
    }
    return m;
}

bool Fits(const Measured& m, const TextSettings& s) {
    const float height = s.extents.y * s.scale + 0.01f;
    const float width = s.extents.x * s.scale + 0.01f;
    // Wrapping already limits the width, so only the height decides then.
    return m.height <= height && (s.wrap || m.width <= width);
}

// Glyph bitmaps packed in rows into one texture.
TextureRef PackAtlas(Measured& m, std::vector<GlyphQuad>& quads, const std::vector<std::size_t>& glyphItems) {
    // Keyed by glyph pointer, so a repeated character takes one place in the atlas however many
    // quads show it.
    std::map<std::pair<const Glyph*, int>, glm::ivec2> placed;
    int x = 1, y = 1, rowHeight = 0;
    for (std::size_t index : glyphItems) {
        const Glyph* g = m.items[index].glyph;
        const auto key = std::make_pair(g, 0);
        if (placed.count(key)) continue;
        // An empty pixel is left around each glyph so that filtered sampling does not pick up its
        // neighbour.
        if (x + g->width + 1 > kAtlasWidth) {
            x = 1;
            y += rowHeight + 1;
            rowHeight = 0;
        }
        placed[key] = {x, y};
        x += g->width + 1;
        rowHeight = std::max(rowHeight, g->height);
    }
    // A single row shrinks the texture to its content: glyphs 10 and 12 wide move x from 1 to 12
    // to 25, giving a width of 25.
    const int width = y == 1 ? std::max(1, x) : kAtlasWidth;
    const int height = y + rowHeight + 1;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 0);
    // White everywhere, even where alpha is 0, so the vertex colour alone tints the glyph and
    // filtered edges do not darken.
    for (std::size_t p = 0; p < rgba.size(); p += 4) rgba[p] = rgba[p + 1] = rgba[p + 2] = 255;
    for (const auto& [key, at] : placed) {
        const Glyph* g = key.first;
        for (int row = 0; row < g->height; ++row)
            for (int col = 0; col < g->width; ++col)
                rgba[(static_cast<std::size_t>(at.y + row) * width + at.x + col) * 4 + 3] =
                    g->alpha[static_cast<std::size_t>(row) * g->width + col];
    }
    // Quads and glyphItems run in parallel: entry q of both describes the same character.
    for (std::size_t q = 0; q < quads.size(); ++q) {
        const Glyph* g = m.items[glyphItems[q]].glyph;
        const glm::ivec2 at = placed[std::make_pair(g, 0)];
        // Rows are stored from the top but v counts from the bottom, so both v values are flipped.
        // A glyph 20 high at y 1 in an atlas 22 high runs from v 1/22 up to 21/22.
        quads[q].uv = {static_cast<float>(at.x) / width, 1.0f - static_cast<float>(at.y + g->height) / height,
                       static_cast<float>(at.x + g->width) / width, 1.0f - static_cast<float>(at.y) / height};
    }
    return std::make_shared<UITexture>("Text", width, height, std::move(rgba));
}

std::shared_ptr<TextLayout> Build(const std::string& text, const TextSettings& s, bool measureOnly) {
    auto layout = std::make_shared<TextLayout>();
    const std::vector<TextRun> runs = RichText::Parse(text, s.richText);
    int size = s.fontSize;
    Measured m;
    if (s.bestFit && !measureOnly) {
        int low = std::max(1, s.minSize), high = std::max(low, s.maxSize);
        // The smallest size is measured up front and stays the result if no larger one fits, even
        // when it does not fit itself.
        m = Measure(runs, s, low);
        size = low;
        while (low < high) {
            // Rounds up so that low = mid always advances. With 10 and 11 left it tries 11;
            // rounding down would try 10 forever. From 10 and 40 the first try is 25. The search
            // relies on larger sizes not fitting once a smaller one fails.
            const int mid = (low + high + 1) / 2;
            Measured candidate = Measure(runs, s, mid);
            if (Fits(candidate, s)) {
                low = mid;
                m = std::move(candidate);
                size = mid;
            } else {
                high = mid - 1;
            }
        }
    } else {
        m = Measure(runs, s, size);
    }
    layout->fontSizeUsed = size;
    std::size_t kept = m.lines.size();
    if (s.truncate && !measureOnly) {
        const float limit = s.extents.y * s.scale + 0.01f;
        int height = 0;
        // Whole lines are kept until the first that would pass the bottom: with a height of 50 and
        // lines of 20, two stay. A first line that is too tall leaves none.
        for (kept = 0; kept < m.lines.size() && height + m.lines[kept].height <= limit; ++kept)
            height += m.lines[kept].height;
    }
    int blockHeight = 0, blockWidth = 0;
    for (std::size_t l = 0; l < kept; ++l) {
        blockHeight += m.lines[l].height;
        blockWidth = std::max(blockWidth, m.lines[l].width);
    }
    layout->lineCount = static_cast<int>(kept);
    layout->size = glm::vec2(blockWidth, blockHeight) / s.scale;
    if (measureOnly) return layout;

    const float alignX = AlignmentOnAxis(s.alignment, 0);
    const float alignY = AlignmentOnAxis(s.alignment, 1);
    const float areaWidth = s.extents.x * s.scale;
    const float areaHeight = s.extents.y * s.scale;
    // Whole pixels keep the glyphs from being blurred between rows. A block taller than its area
    // gives a negative start when centred: (100 - 140) * 0.5 = -20, so it sticks out equally at
    // both ends.
    float top = std::round((areaHeight - blockHeight) * alignY);
    std::vector<std::size_t> glyphItems;
    for (std::size_t l = 0; l < kept; ++l) {
        const Line& line = m.lines[l];
        float pen = std::round((areaWidth - line.width) * alignX);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Item& item = m.items[i];
            // Spaces and glyphs without width get no quad, yet still move the pen below.
            if (item.glyph && item.glyph->width > 0 && !IsSpace(item.codepoint)) {
                const int ascent = item.metrics ? item.metrics->ascent : line.ascent;
                // Smaller runs are lowered so that baselines meet: an ascent of 12 in a line of
                // ascent 30 starts 18 pixels further down.
                const float y = top + static_cast<float>(line.ascent - ascent);
                layout->glyphs.push_back({Rect{pen / s.scale, y / s.scale, item.glyph->width / s.scale,
                                               item.glyph->height / s.scale},
                                          glm::vec4(0.0f), *item.color});
                glyphItems.push_back(i);
            }
            pen += static_cast<float>(Advance(item));
        }
        top += static_cast<float>(line.height);
    }
    if (!glyphItems.empty()) layout->atlas = PackAtlas(m, layout->glyphs, glyphItems);
    return layout;
}

// Each entry keeps an iterator to its key in the order list. List iterators survive splicing and
// the removal of other nodes, so a hit can move its key without a search.
struct Cache {
    std::list<std::string> order;  // most recently used first
    std::unordered_map<std::string,
                       std::pair<std::shared_ptr<const TextLayout>, std::list<std::string>::iterator>>
        entries;
    TextGenerator::Stats stats;

    static Cache& Get() {
        static Cache cache;
        return cache;
    }
};

std::string KeyOf(const std::string& text, const TextSettings& s, bool measureOnly) {
    std::string key = text;
    key += '\0';
    // Every setting that affects a layout has to be part of the key, or texts would receive each
    // other's results. The font counts by address, and floats are written with six decimals, so
    // smaller differences share an entry.
    key += std::to_string(reinterpret_cast<std::uintptr_t>(s.font.get())) + "|" + std::to_string(s.fontSize) +
           "|" + std::to_string(s.fontStyle) + "|" + std::to_string(s.richText) + "|" +
           std::to_string(s.lineSpacing) + "|" + std::to_string(static_cast<int>(s.alignment)) + "|" +
           std::to_string(s.wrap) + "|" + std::to_string(s.truncate) + "|" + std::to_string(s.bestFit) + "|" +
           std::to_string(s.minSize) + "|" + std::to_string(s.maxSize) + "|" + std::to_string(s.extents.x) +
           "|" + std::to_string(s.extents.y) + "|" + std::to_string(s.scale) + "|" +
           std::to_string(measureOnly);
    return key;
}

std::shared_ptr<const TextLayout> Cached(const std::string& text, const TextSettings& s, bool measureOnly) {
    Cache& cache = Cache::Get();
    const std::string key = KeyOf(text, s, measureOnly);
    auto it = cache.entries.find(key);
    if (it != cache.entries.end()) {
        ++cache.stats.hits;
        cache.order.splice(cache.order.begin(), cache.order, it->second.second);
        return it->second.first;
    }
    ++cache.stats.built;
    std::shared_ptr<const TextLayout> layout = Build(text, s, measureOnly);
    cache.order.push_front(key);
    cache.entries[key] = {layout, cache.order.begin()};
    if (cache.entries.size() > kCacheCapacity) {
        // The new key is at the front, so it is not the one dropped. The map entry goes first
        // because its key is read from the list's last node. Layouts still held elsewhere live on
        // through their shared pointers.
        cache.entries.erase(cache.order.back());
        cache.order.pop_back();
    }
    return layout;
}

}  // namespace

std::shared_ptr<const TextLayout> TextGenerator::Generate(const std::string& text,
                                                          const TextSettings& settings) {
    return Cached(text, settings, false);
}

float TextGenerator::PreferredWidth(const std::string& text, const TextSettings& settings) {
    TextSettings s = settings;
    s.wrap = false;
    s.truncate = false;
    // Measuring skips the cut and the best-fit search anyway; clearing both flags lets requests
    // that differ only in them share one cache entry.
    s.bestFit = false;
    return Cached(text, s, true)->size.x;
}

float TextGenerator::PreferredHeight(const std::string& text, const TextSettings& settings) {
    // Wrapping is left as set, so the height is that of the lines at the given extents' width.
    TextSettings s = settings;
    s.truncate = false;
    s.bestFit = false;
    return Cached(text, s, true)->size.y;
}

TextGenerator::Stats TextGenerator::stats() {
    return Cache::Get().stats;
}

void TextGenerator::ClearCache() {
    Cache& cache = Cache::Get();
    // The hit and build counts carry on; only the stored layouts go.
    cache.entries.clear();
    cache.order.clear();
}

}  // namespace platform
