/*
 * Records every sprite, text and shape drawn into entries, in call order, with each entry tagged
 * by its kind and holding a copy of that drawable. Clear empties the record, so tests see only
 * what was drawn after the last clear. SetView keeps the latest view and counts the calls.
 */
#pragma once
// A draw target that keeps a copy of everything drawn, in order, so tests can check what a pass draws.
#include <string>
#include <vector>

#include "platform/shape.h"
#include "platform/sprite.h"
#include "platform/target.h"
#include "platform/text.h"
#include "platform/view.h"

class RecordingTarget final : public DrawTarget {
public:
    // Only the member matching kind is filled; the other two stay default-constructed.
    struct Entry {
        enum Kind { SpriteDraw, TextDraw, ShapeDraw } kind;
        Sprite sprite;
        Text text;
        Shape shape;
    };
    void Draw(const Sprite& s) override { entries.push_back({Entry::SpriteDraw, s, {}, {}}); }
    void Draw(const Text& t) override { entries.push_back({Entry::TextDraw, {}, t, {}}); }
    void Draw(const Shape& s) override { entries.push_back({Entry::ShapeDraw, {}, {}, s}); }
    void SetView(const View& v) override {
        view = v;
        ++viewsSet;
    }
    void Clear(Color) override { entries.clear(); }

    std::vector<Entry> entries;
    View view;
    // Counts every SetView call, repeats of the same view included.
    int viewsSet = 0;

    // The sprites drawn, in order.
    std::vector<Sprite> Sprites() const {
        std::vector<Sprite> out;
        for (const Entry& e : entries)
            if (e.kind == Entry::SpriteDraw) out.push_back(e.sprite);
        return out;
    }
    // Gives the string of each text draw in draw order, skipping sprites and shapes.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const Entry& e : entries)
            if (e.kind == Entry::TextDraw) out.push_back(e.text.GetText());
        return out;
    }
};
