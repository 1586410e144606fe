#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace engine {

/// Flat shapes in the node's own space.
class DrawNode : public Node {
public:
    void fillRect(const Rect& rect, Color color);
    void fillCircle(Vec2 centre, float radius, Color color);
    void strokeLine(Vec2 from, Vec2 to, Color color, float thickness = 1);
    void strokeRect(const Rect& rect, Color color, float thickness = 1);
    void clear() { shapes_.clear(); }

protected:
    void draw(Renderer& renderer, const Pen& pen) override;

private:
    struct Shape {
        std::array<Vec2, 4> corners;
        Color color;
    };

    std::vector<Shape> shapes_;
};

/// Shows its children only where its stencil, a node in the same space, draws.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Node* stencil) : stencil_(stencil) {}

    Node* stencil() const { return stencil_; }

protected:
    void drawTree(Renderer& renderer, const Pen& pen) override;

private:
    Ref<Node> stencil_;
};

}  // namespace engine
