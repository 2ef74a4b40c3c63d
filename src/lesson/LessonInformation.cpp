// The information and authors menus, the context menu on the window surface and the
// full-size picture.

#include "LessonRun.h"
#include "LessonWindow.h"
#include "content/NumberText.h"
#include "ui/PictureWindow.h"

#include <QMenu>

namespace lesson {

namespace {

constexpr int kMaterialPicture = 3;
constexpr int kSponsorPicture = 2;
// The picture window is this much larger than its picture: a margin all round.
constexpr float kPictureWindowMargin = 100;

} // namespace

void LessonWindow::Sydyrv_pla_Click(int i)
{
    const content::LessonContent& lesson = m_run.content();
    Text_U[1]->setText(lesson.Dopyln_M[static_cast<std::size_t>(i)]);
    if (!lesson.Grafika_W[kMaterialPicture].isEmpty()) {
        Picture_Ur[0]->setPicture(lesson.Grafika_W[kMaterialPicture]);
        PictureNo = kMaterialPicture;
        PictureStore = 2;
    }
}

void LessonWindow::awtori_Click(int i)
{
    const content::LessonContent& lesson = m_run.content();
    Text_U[1]->setText(lesson.Reklama_Par[static_cast<std::size_t>(i)]);
    if (i == 1) {
        PictureNo = kSponsorPicture;
        PictureStore = 2;
        Picture_Ur[0]->setPicture(lesson.Grafika_W[kSponsorPicture]);
    }
}

void LessonWindow::surfaceMousePress(Qt::MouseButton button, QPoint globalPosition)
{
    if (button == Qt::RightButton)
        mnu_Sydyrv_plan->exec(globalPosition);
}

void LessonWindow::Picture_Ur_Click()
{
    if (PictureNo < 1)
        return;
    const content::LessonContent& lesson = m_run.content();
    const std::size_t number = static_cast<std::size_t>(PictureNo);
    const core::Picture* stored = nullptr;
    if (PictureStore == 1 && number < lesson.Grafika_G.size())
        stored = &lesson.Grafika_G[number];
    else if (PictureStore == 2 && number < lesson.Grafika_W.size())
        stored = &lesson.Grafika_W[number];
    if (!stored)
        return;
    const core::Picture& source = *stored;
    const auto width = static_cast<float>(content::roundHalfEven(source.widthTwips()));
    const auto height = static_cast<float>(content::roundHalfEven(source.heightTwips()));
    const core::TwipsRect& box = Picture_Ur[0]->twips();
    if (box.height > height && box.width > width)
        return; // the picture already fits the small box
    m_run.pictureWindow().showPicture(source, width, height, width + kPictureWindowMargin,
                                      height + kPictureWindowMargin);
}

} // namespace lesson
