#pragma once

namespace tasks {

// What the level and type window asks of the run: the tasks on offer now, and the choice of
// one of them, which the tasks window makes as if the pupil had clicked it in its task list.
class LevelHost
{
public:
    // Number of tasks the task list offers now.
    virtual int offeredTaskCount() = 0;
    // Chooses the task at `position` of the task list, a position the list has.
    virtual void chooseTask(int position) = 0;

protected:
    ~LevelHost() = default;
};

} // namespace tasks
