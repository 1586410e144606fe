#pragma once

#include <string>

#include "engine/scene/InputDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

/// Runs the one scene and maps its design space onto the view, stretched along each axis to fit exactly.
class Director {
public:
    bool hasView() const { return !viewport_.empty(); }
    /// For a host that has made no view of its own.
    void createView(std::string title, Size frame);
    const std::string& title() const { return title_; }
    /// The pixels of the surface that the design space fills, counted from its lower left.
    void setViewport(Rect viewport) { viewport_ = viewport; }
    Rect viewport() const { return viewport_; }

    void setDesignSize(Size size) { designSize_ = size; }
    Size designSize() const { return designSize_; }
    /// Pixels to one design unit, along x and y.
    Vec2 viewScale() const;
    /// From pixels of the surface, counted from its lower left.
    Vec2 toDesign(Vec2 pixel) const;

    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    float frameInterval() const { return frameInterval_; }

    /// The scene before it, if any, leaves with clean-up.
    void runScene(Node* scene);
    Node* scene() const { return scene_; }
    InputDispatcher& input() { return input_; }

    /// While stopped, nothing moves and nothing is drawn. The first frame afterwards takes no time.
    void stopAnimation();
    void startAnimation() { animating_ = true; }
    bool animating() const { return animating_; }

    /// Asks the host to quit after this frame.
    void end() { ended_ = true; }
    bool ended() const { return ended_; }

    /// Moves the scene on, then runs the work handed over by other threads.
    void step(float dt);

private:
    std::string title_;
    Rect viewport_;
    Size designSize_{1, 1};
    float frameInterval_ = 1.F / 60;
    Ref<Node> scene_;
    InputDispatcher input_;
    bool animating_ = true;
    bool skipsTime_ = false;
    bool ended_ = false;
};

Director& director();

}  // namespace engine
