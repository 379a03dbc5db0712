/*
 * Flattens the running scene into a list of its visible nodes, from back to front, and answers
 * questions from that list. Lookups by name or text search it from the end, so the frontmost match
 * wins. tagged goes its own way, down the tree by tags, and finds hidden nodes too.
 */
#include "tests/e2e/harness/Screen.h"

#include "engine/app/Director.h"
#include "engine/scene/CharMapLabel.h"
#include "engine/scene/Label.h"
#include "game/tools/ui/MessageBox.h"

namespace e2e {

namespace {

using engine::Node;

void listShown(Node& node, std::vector<Node*>& nodes)
{
    // Returning here leaves out the whole subtree, so a visible child of a hidden parent does not
    // count.
    if (!node.isVisible())
        return;
    nodes.push_back(&node);
    for (Node* part : node.parts())
        listShown(*part, nodes);
    for (Node* child : node.children()) {
        if (child->parent() == &node) // those of a scroll view were reached through its container
            listShown(*child, nodes);
    }
}

std::string textOf(const Node* node)
{
    if (const auto* label = dynamic_cast<const engine::Label*>(node))
        return label->text();
    if (const auto* digits = dynamic_cast<const engine::CharMapLabel*>(node))
        return digits->text();
    // Nodes without text read as empty, so a search for an empty text matches whatever node is
    // frontmost.
    return {};
}

template <class Predicate>
Node* frontmost(Predicate matches)
{
    const std::vector<Node*> nodes = shownNodes();
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), matches);
    return found == nodes.rend() ? nullptr : *found;
}

} // namespace

std::vector<Node*> shownNodes()
{
    std::vector<Node*> nodes;
    if (engine::Scene* scene = engine::director().scene())
        listShown(*scene, nodes);
    return nodes;
}

Node* named(std::string_view name)
{
    return frontmost([name](const Node* node) { return node->name() == name; });
}

Node* tagged(std::initializer_list<int> path)
{
    Node* node = engine::director().scene();
    // Once a step fails, null is carried through the rest of the path.
    for (const int tag : path)
        node = node ? node->child(tag) : nullptr;
    return node;
}

Node* findText(std::string_view text)
{
    // The exact pass covers the whole screen first: "Buy" finds the label that reads just that,
    // even with "Buy all" in front of it.
    if (Node* exact = frontmost([text](const Node* node) { return textOf(node) == text; }))
        return exact;
    return frontmost([text](const Node* node) { return textOf(node).find(text) != std::string::npos; });
}

std::vector<std::string> shownTexts(const Node* root)
{
    std::vector<Node*> nodes;
    if (root)
        listShown(const_cast<Node&>(*root), nodes);
    else
        nodes = shownNodes();
    std::vector<std::string> texts;
    for (const Node* node : nodes) {
        if (std::string text = textOf(node); !text.empty())
            texts.push_back(std::move(text));
    }
    return texts;
}

std::string boxText()
{
    const auto* box = shown<tools::ui::MessageBox>();
    return box ? box->text() : "";
}

} // namespace e2e
