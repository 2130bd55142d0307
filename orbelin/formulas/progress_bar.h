#pragma once
// ProgressBar: what a full computation of the map advances.  The progress
// window implements it over its bar; code without a window passes nullptr.
namespace orbelin {

class ProgressBar {
public:
    virtual ~ProgressBar() = default;
    virtual void SetMaximum(int maximum) = 0;
    virtual void Advance() = 0;  // by one column
};

}  // namespace orbelin
