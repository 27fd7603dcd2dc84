// A button bound to one row of the operations table.
import { commandLabel, commands, type Command, type CommandId } from '../commands';
import type { WeddingState } from '../state';
import { CommandIcon } from './icons';

interface Props {
  id: CommandId;
  state: WeddingState;
  run(id: CommandId): void;
  iconSize?: number;
  className?: string;
}

export function CommandButton({ id, state, run, iconSize = 15, className }: Props) {
  const command: Command = commands[id];
  const label = commandLabel(command, state);
  return (
    <button type="button" className={className} disabled={!command.enabled(state)} onClick={() => run(id)}>
      {command.icon ? (
        <>
          <CommandIcon name={command.icon} size={iconSize} /> {label}
        </>
      ) : (
        label
      )}
    </button>
  );
}
