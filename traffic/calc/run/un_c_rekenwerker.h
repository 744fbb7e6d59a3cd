#pragma once
// One worker of a run as the run control sees it: it runs on its own thread
// from its start until the work is exhausted or it is asked to stop, then
// reports that it has ended. The run control frees it on the main thread
// after that report.
class TRekenWerker {
 public:
  virtual ~TRekenWerker() = default;
  // Asks the worker to finish its current work item and take no new one.
  virtual void Stop() = 0;
  // A work item of this worker failed: its receiver or grid point has a
  // message instead of its lines.
  virtual bool ItemMislukt() const = 0;
};
