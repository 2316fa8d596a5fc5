#pragma once

// Finds components anywhere in a window's tree the way a person names them:
// by a button's text or a component's name. Used by the editor tests and by
// the picture tool. Message thread only.

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <stdexcept>

namespace mirn::test
{
// The first component below parent, depth first, that matches; null when none does.
inline juce::Component* findChild (juce::Component& parent, const std::function<bool (juce::Component&)>& matches)
{
    for (auto* child : parent.getChildren())
    {
        if (matches (*child))
            return child;
        if (auto* found = findChild (*child, matches))
            return found;
    }
    return nullptr;
}

inline juce::Button* findButton (juce::Component& parent, const juce::String& text)
{
    return dynamic_cast<juce::Button*> (findChild (parent, [&] (juce::Component& c)
    {
        auto* b = dynamic_cast<juce::Button*> (&c);
        return b != nullptr && b->getButtonText() == text;
    }));
}

inline juce::Component* findNamed (juce::Component& parent, const juce::String& name)
{
    return findChild (parent, [&] (juce::Component& c) { return c.getName() == name; });
}

// The first component of that type below parent, depth first, that matches; null when none does.
template <typename Type>
Type* findOfType (juce::Component& parent, const std::function<bool (Type&)>& matches = [] (Type&) { return true; })
{
    return dynamic_cast<Type*> (findChild (parent, [&] (juce::Component& c)
    {
        auto* typed = dynamic_cast<Type*> (&c);
        return typed != nullptr && matches (*typed);
    }));
}

// The first component of that type and name below parent; throws when there is none.
template <typename Type>
Type& namedOfType (juce::Component& parent, const juce::String& name)
{
    auto* found = findOfType<Type> (parent, [&] (Type& c) { return c.getName() == name; });
    if (found == nullptr)
        throw std::runtime_error (("no component named " + name).toStdString());
    return *found;
}
} // namespace mirn::test
