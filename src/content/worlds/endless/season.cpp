/*
 * Builds a season's plants and lays snow on props by repainting the vertices of their body and
 * distant shapes alike. trees() and undergrowth() branch on snowy: conifers and rocks go through
 * dressed(), while birches and bushes take a leaf colour instead.
 */
#include "content/worlds/endless/season.h"

#include "content/worlds/kit/props/plants.h"

namespace kickstand {

namespace {

constexpr Color kSnow = Color::hex(0xf6f8fc);
constexpr Color kTurnedLeaves[] = {Color::hex(0xf2c230), Color::hex(0xee9424), Color::hex(0xf5d24a),
                                   Color::hex(0xd4552a)};

/// Whatever is green takes the colour, and keeps its light and shade.
Prop withLeaves(Prop tree, Color leaves) {
    for (Shape* shape : {&tree.body, &tree.distant})
        shape->paintBy([&](const Vertex& vertex) {
            const Color old = vertex.color.unpacked();
            // Dividing by the green of birchLeaf turns the old colour into a brightness, so a leaf
            // with exactly that green gets the new colour unshaded.
            return old.g > old.r && old.g > 1.3f * old.b ? leaves.shaded(old.g / palette::birchLeaf.g) : old;
        });
    return tree;
}

} // namespace

Prop Season::dressed(Prop prop) const {
    if (snowy)
        for (Shape* shape : {&prop.body, &prop.distant})
            shape->paintBy([](const Vertex& vertex) {
                // Snow is full from a normal y of 0.62, half at 0.435 and absent below 0.25.
                return lerp(vertex.color.unpacked(), kSnow, smoothStep(0.25f, 0.62f, vertex.normal.y));
            });
    return prop;
}

std::vector<Prop> Season::trees() const {
    std::vector<Prop> trees;
    for (const Prop& conifer : variantsOf({spruce, spruce, pine}, snowy ? 2 : 1))
        trees.push_back(dressed(conifer));
    for (int variant = 0; variant < (snowy ? 1 : 6); ++variant)
        trees.push_back(withLeaves(birch(variant), snowy ? kSnow.shaded(0.95f) : kTurnedLeaves[variant % 4]));
    return trees;
}

std::vector<Prop> Season::undergrowth() const {
    std::vector<Prop> plants{dressed(rock(0)), dressed(rock(1))};
    for (int variant = 0; variant < 4; ++variant)
        plants.push_back(
            bush(variant, snowy ? kSnow.shaded(0.9f) : lerp(patches, kTurnedLeaves[variant], 0.4f)));
    return plants;
}

} // namespace kickstand
