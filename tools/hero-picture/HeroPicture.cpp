// Paints the editor's hero picture: a deep-space field in the skin's palette
// (a dark sky, two faint nebula clouds, a star field, a planet limb lit in
// amber with a thin ring). Deterministic: the same seed gives the same PNG.
//
//     wendral-hero-picture <output.png>

#include <juce_graphics/juce_graphics.h>

#include <cmath>
#include <iostream>

namespace
{
// The nebula lines and the planet are placed in absolute pixels for this canvas of 2172 by 724, so
// a new size moves only the sky gradient and the spread of the stars.
constexpr int width = 2172;
constexpr int height = 724;
constexpr juce::int64 seed = 0x4b58313220494900;   // fixed: the picture never changes by itself

const juce::Colour skyTop { 0xff0b1424 };
const juce::Colour skyBottom { 0xff070b15 };
const juce::Colour nebulaBlue { 0xff3c5f9a };
const juce::Colour nebulaViolet { 0xff4a3f78 };
const juce::Colour nebulaAmber { 0xffb07a48 };
const juce::Colour starWhite { 0xfff7f6f1 };
const juce::Colour starBlue { 0xff9ec4ff };
const juce::Colour starAmber { 0xffffc887 };
const juce::Colour planetDark { 0xff0a101c };
const juce::Colour planetShade { 0xff18243a };
const juce::Colour rimLight { 0xffffc887 };
const juce::Colour ringColour { 0xff9ec4ff };

// The gradient is radial and reaches zero alpha exactly at the rim of the filled circle, so a blob
// has no visible edge.
void softBlob (juce::Graphics& g, juce::Point<float> centre, float radius, juce::Colour colour, float alpha)
{
    g.setGradientFill (juce::ColourGradient (colour.withAlpha (alpha), centre, colour.withAlpha (0.0f),
                                             centre.translated (radius, 0.0f), true));
    g.fillEllipse (juce::Rectangle<float> (2.0f * radius, 2.0f * radius).withCentre (centre));
}

// A cloud of overlapping soft blobs along a drifting line.
void nebula (juce::Graphics& g, juce::Random& random, juce::Point<float> start, juce::Point<float> end,
             juce::Colour colour, int blobs, float size, float alpha)
{
    for (int i = 0; i < blobs; ++i)
    {
        // Blobs scatter up to 0.8 of size sideways and 0.45 of size up or down from the line.
        // Radii run from 0.35 to 1.35 of size: the blue cloud, with size 150, gets blobs of about
        // 52 to 202 pixels.
        const float t = random.nextFloat();
        const auto along = start + (end - start) * t;
        const juce::Point<float> jitter ((random.nextFloat() - 0.5f) * size * 1.6f, (random.nextFloat() - 0.5f) * size * 0.9f);
        softBlob (g, along + jitter, size * (0.35f + random.nextFloat()), colour, alpha * (0.4f + 0.6f * random.nextFloat()));
    }
}

void stars (juce::Graphics& g, juce::Random& random, int count)
{
    for (int i = 0; i < count; ++i)
    {
        const float x = random.nextFloat() * (float) width;
        const float y = random.nextFloat() * (float) height;
        // Of the stars, about 70 percent come out white, 20 percent blue and 10 percent amber.
        const float pick = random.nextFloat();
        const auto colour = pick < 0.7f ? starWhite : pick < 0.9f ? starBlue : starAmber;
        // The sixth power keeps most stars tiny: a draw of 0.5 gives 0.65 pixels, and only draws
        // above about 0.89 pass the 2.2 that earns a halo.
        const float size = 0.6f + std::pow (random.nextFloat(), 6.0f) * 3.2f;
        const float alpha = 0.25f + 0.75f * random.nextFloat();

        if (size > 2.2f)
            softBlob (g, { x, y }, size * 4.0f, colour, 0.18f * alpha);
        g.setColour (colour.withAlpha (alpha));
        g.fillEllipse (x - size * 0.5f, y - size * 0.5f, size, size);
    }
}

void planet (juce::Graphics& g)
{
    // The centre lies below the bottom edge at 724, so only the cap from y = 360 downwards shows.
    const juce::Point<float> centre (1800.0f, 980.0f);
    const float radius = 620.0f;
    const auto disc = juce::Rectangle<float> (2.0f * radius, 2.0f * radius).withCentre (centre);

    // Atmosphere glow, the dark body, light from the upper left.
    softBlob (g, centre, radius * 1.12f, rimLight, 0.16f);
    g.setGradientFill (juce::ColourGradient (planetShade, centre.x - radius * 0.6f, centre.y - radius * 0.9f,
                                             planetDark, centre.x + radius * 0.3f, centre.y, false));
    // The opaque disc hides the glow except for a rim 12 percent of the radius wide.
    g.fillEllipse (disc);

    // The lit limb.
    for (int i = 0; i < 6; ++i)
    {
        // Six strokes run from 9 pixels wide at alpha 0.05 to 2 pixels at alpha 0.40, each 1.5
        // pixels further in, which makes the light sharpen towards the inner line.
        const float w = 9.0f - 1.4f * (float) i;
        juce::Path limb;
        limb.addCentredArc (centre.x, centre.y, radius - (float) i * 1.5f, radius - (float) i * 1.5f, 0.0f,
                            -1.15f, 0.35f, true);
        g.setColour (rimLight.withAlpha (0.05f + 0.07f * (float) i));
        g.strokePath (limb, juce::PathStrokeType (w, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }

    // A thin tilted ring crossing in front of the body.
    juce::Path ring;
    ring.addEllipse (juce::Rectangle<float> (2.9f * radius, 0.34f * radius).withCentre (centre.translated (0.0f, -radius * 0.52f)));
    // Turning about the ring's own centre tilts it in place, by about 9 degrees.
    ring.applyTransform (juce::AffineTransform::rotation (-0.16f, centre.x, centre.y - radius * 0.52f));
    g.setColour (ringColour.withAlpha (0.22f));
    g.strokePath (ring, juce::PathStrokeType (2.2f));
    g.setColour (ringColour.withAlpha (0.08f));
    g.strokePath (ring, juce::PathStrokeType (9.0f));
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: wendral-hero-picture <output.png>\n";
        return 2;
    }

    juce::Image image (juce::Image::RGB, width, height, true);
    {
        // The graphics context ends with this block, so all drawing has reached the image before
        // it is encoded. Layers go on back to front.
        juce::Graphics g (image);
        g.setGradientFill (juce::ColourGradient::vertical (skyTop, 0.0f, skyBottom, (float) height));
        g.fillAll();

        // One generator feeds the clouds and then the stars, so changing a blob count or the order
        // of these calls changes everything drawn after it.
        juce::Random random (seed);
        nebula (g, random, { 300.0f, 520.0f }, { 1500.0f, 160.0f }, nebulaBlue, 90, 150.0f, 0.10f);
        nebula (g, random, { 700.0f, 620.0f }, { 1300.0f, 330.0f }, nebulaViolet, 50, 120.0f, 0.08f);
        nebula (g, random, { 1050.0f, 300.0f }, { 1500.0f, 420.0f }, nebulaAmber, 26, 90.0f, 0.06f);
        stars (g, random, 1400);
        planet (g);
    }

    const juce::File output = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    // A juce::FileOutputStream starts at the end of an existing file, so without this the new PNG
    // would land behind the old bytes.
    output.deleteFile();
    juce::FileOutputStream stream (output);
    juce::PNGImageFormat png;
    if (! stream.openedOk() || ! png.writeImageToStream (image, stream))
    {
        std::cerr << "could not write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
