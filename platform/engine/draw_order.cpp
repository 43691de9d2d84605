/*
 * Walks each tree depth first, handing transform, opacity and clip down, and lists the visible
 * nodes from back to front. Local order is settled among siblings during the walk, global order
 * afterwards within one tree. The result holds plain pointers, so the nodes must outlive it.
 */
#include "engine/draw_order.h"

#include <algorithm>

namespace engine {
namespace {

void flatten(Node& node, const Placement& parent, std::vector<PlacedNode>& out) {
    // Hides the whole subtree, not just this node.
    if (!node.isVisible()) return;
    // A node of opacity 51 under a parent at 0.5 gets 0.5 * 51 / 255 = 0.1.
    const Placement own{parent.toScreen * node.toParent(), parent.opacity * node.opacity() / 255,
                        parent.clip};
    // A clipping node limits its children but not itself. Nested clips intersect, so they can only
    // shrink.
    Placement inner = own;
    if (node.clipsChildren()) {
        const Rect box = own.toScreen(Rect{{}, node.size()});
        inner.clip = own.clip ? own.clip->intersection(box) : box;
    }

    std::vector<Node*> children(node.children().size());
    std::ranges::transform(node.children(), children.begin(), &std::shared_ptr<Node>::get);
    std::ranges::stable_sort(children, {}, &Node::localZ);

    // Children with local z of -1, 0 and 2 are listed as -1, the node itself, 0, 2.
    auto child = children.begin();
    for (; child != children.end() && (*child)->localZ() < 0; ++child) flatten(**child, inner, out);
    out.push_back({&node, own});
    for (; child != children.end(); ++child) flatten(**child, inner, out);
}

}  // namespace

std::vector<PlacedNode> inDrawOrder(const std::vector<Node*>& roots) {
    std::vector<PlacedNode> order;
    for (Node* root : roots) {
        const auto first = std::ssize(order);
        flatten(*root, {}, order);
        // Stable, so nodes of equal global z keep the order of the walk.
        std::ranges::stable_sort(order.begin() + first, order.end(), {},
                                 [](const PlacedNode& placed) { return placed.node->globalZ(); });
    }
    return order;
}

}  // namespace engine
