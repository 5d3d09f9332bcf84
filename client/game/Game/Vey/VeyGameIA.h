#pragma once

#include <cstdint>
#include <map>

#include "Board.h"
#include "Entity/Component/InterAction/IAComponent.h"
#include "OpElemRecord.h"

namespace VeyGame {

class VeyGameAI;

// The timed round's touch input, on the round entity beside the driver: presses and taps become
// focuses, swipes become slides, with a tolerant mapping near specials and possible moves; touches
// are ignored while the round is frozen, and sampled for the battle report. Points are the
// engine's touch coordinates (screen units, y downwards). Main thread only.
class VeyGameIA : public Talum::IAComponent {
public:
    static const Talum::RTTI sRTTI;

    struct Area {
        float left = 0.0f;
        float top = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
        // Bounds inclusive.
        bool Contains(int x, int y) const {
            return static_cast<float>(x) >= left && static_cast<float>(x) <= right && static_cast<float>(y) >= top &&
                   static_cast<float>(y) <= bottom;
        }
    };
    struct Point {
        int x = 0;
        int y = 0;
    };
    struct OpenTouch {
        int x = 0;
        int y = 0;
        int frame = 0;
    };

    VeyGameIA() = default;

    void OnEvent(Talum::Event* event) override;
    const Talum::RTTI* GetRTTI() const override { return &sRTTI; }
    Talum::Component* Clone() const override { return new VeyGameIA(); }
    void OnFinalize() override;
    void OnRemove(bool destroy) override;
    void OnUpdate(float dt) override;

    void OnMouseDown(unsigned long id, Point p);
    void OnMouseMove(unsigned long id, Point p);
    void OnMouseRise(unsigned long id, Point p);
    void OnOpBegin(unsigned long id, int x, int y);
    void OnOpEnd(unsigned long id, int x, int y);
    void Focus(Point p, bool press);
    Board::GPosition FuzzyFocus(Point p) const;
    void Slide(Point p, Board::NeighborType direction);
    Board::GPosition FuzzySlide(Point p, Board::NeighborType direction) const;
    // True when the armed slide became a move.
    bool OnSlide(Point p, bool moving);
    // Recomputes the board's rectangles and probe distances from the board layout.
    void OnHitAreaChanged();
    // Appends the packed samples to the round values' record; nothing without samples.
    void ReportOp();

    // The cell under a point; (-1, -1) off the layout.
    static Board::GPosition CellAt(Point p);

    Area boardArea;
    Area slideArea;
    Point focusOffset;
    Point slideOffset;
    bool blocked = false;
    bool slideArmed = false;
    unsigned long touchId = 0;
    Point downPoint;
    Point slideStart;
    float slideRatio = 1.0f;
    float slideDistance = 30.0f;
    int frameCounter = 0;
    bool recording = false;
    std::map<unsigned long, OpenTouch> openTouches;
    PkgCS::OpDesc ops{};

private:
    VeyGameAI* Driver() const;
};

}  // namespace VeyGame
