// Looking at the running scene as a player would: only what is shown counts.
#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace e2e {

/// Every shown node, the parts of widgets included, from back to front.
std::vector<engine::Node*> shownNodes();

/// The shown nodes of a class, from back to front.
template <class T>
std::vector<T*> allShown()
{
    std::vector<T*> found;
    for (engine::Node* node : shownNodes()) {
        if (auto* match = dynamic_cast<T*>(node))
            found.push_back(match);
    }
    return found;
}

/// The frontmost shown node of a class, or null.
template <class T>
T* shown()
{
    const std::vector<T*> found = allShown<T>();
    return found.empty() ? nullptr : found.back();
}

/// The frontmost shown node of that name, or null.
engine::Node* named(std::string_view name);

/// The node at the end of a path of tags that starts in the running scene, shown or not; null when there is none.
engine::Node* tagged(std::initializer_list<int> path);

/// The frontmost label or digits that read exactly so, or else the frontmost that hold the text; null when none does.
engine::Node* findText(std::string_view text);
inline bool showsText(std::string_view text)
{
    return findText(text) != nullptr;
}

/// What the labels and digits read, from back to front: those below `root`, or all.
std::vector<std::string> shownTexts(const engine::Node* root = nullptr);

/// The text of the prompt, confirm or self-closing box; empty when none is open.
std::string boxText();

} // namespace e2e
