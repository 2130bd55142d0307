#pragma once
// Which item of each options list stands for a setting, and back.
#include "view/settings_record.h"

namespace orbelin {

// Item indices of the lists Iterations, Limit, Acc, Sty, Size1, Step1, Ratio1.
struct OptionIndices {
    int Iterations = 0;
    int Limit = 0;
    int Acc = 0;
    int Sty = 0;
    int Size1 = 0;
    int Step1 = 0;
    int Ratio1 = 0;
};

// Every index lies within its list: a value between items takes the nearest
// item the halving rule reaches.
OptionIndices IndicesOf(const SettingsRecord& s);
SettingsRecord SettingsOfIndices(const OptionIndices& i);

}  // namespace orbelin
