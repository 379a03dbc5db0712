// An edit box that shows its text wrapped over several lines once editing has ended.
#pragma once

#include "engine/ui/TextField.h"

class EditBoxLines : public engine::EditBox {
public:
    static constexpr int kLabelTag = 20;

    /// `background` is a nine-slice picture.
    static engine::Ref<EditBoxLines> create(engine::Size size, const std::string& background,
                                            engine::Size labelDimensions, float fontSize);
    bool init(engine::Size size, const std::string& background, engine::Size labelDimensions, float fontSize);

private:
    void editBoxEditingDidEnd();
};
