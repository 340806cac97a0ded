#pragma once

// Names the style check refuses.
class Bad
{
public:
    void SendCmd();
    static int counter;
};
