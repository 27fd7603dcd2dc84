// The three project commands of the top bar, as functions the screen calls with its own state.
import { fileSizeRefusal } from '../../editing/limits';
import { errorText } from '../../shell/errorText';
import { saveBytes as defaultSaveBytes } from '../../shell/saveBytes';
import { projectFromParsed } from './openedFile';
import { blankDocument, firstScreen, type DecorationProject } from './project';

export const projectFileSuffix = '.lumivet.json';
export const projectFileType = 'application/json';
/** The picker's filter for "Ouvrir". */
export const projectFileAccept = '.json,.lumivet.json,application/json';

export const projectTexts = {
  saved: 'Projet enregistré. Les photos et décorations importées sont incluses.',
  saveFailed: 'MESSAGE IMPORTANT : enregistrement impossible. ',
  opened: 'Projet ouvert.',
  openFailed: 'MESSAGE IMPORTANT : ouverture impossible. ',
  confirmNew: 'Créer un nouveau projet photo ? Enregistrez d’abord le projet actuel si vous souhaitez le conserver.',
  created: 'Nouveau projet prêt. Ajoutez une photo et un ou plusieurs cadres.',
} as const;

/** Compact JSON in UTF-8: keys in the order first set, absent values left out, shortest numbers. */
export function projectFileBytes(doc: DecorationProject): Uint8Array {
  return new TextEncoder().encode(JSON.stringify(doc));
}

// Separators of folders and what file systems refuse in a name: "Mariage 12/06" must stay one
// file name, not a folder "Mariage 12" and a file "06".
const notInFileNames = /[/\\:*?"<>|\u0000-\u001f\u007f]/g;

/**
 * The project name without surrounding blanks, "mon-projet" when nothing is left, + ".lumivet.json";
 * folder separators and the characters file names cannot hold become "-".
 */
export function projectFileName(projectName: string): string {
  return (projectName.trim() || 'mon-projet').replace(notInFileNames, '-') + projectFileSuffix;
}

/** The file name without a final ".lumivet.json" (exact case); any other name stays whole. */
export function projectNameFromFileName(fileName: string): string {
  return fileName.endsWith(projectFileSuffix) ? fileName.slice(0, -projectFileSuffix.length) : fileName;
}

/** The text of a project file as a document; a SyntaxError or "Fichier de projet non reconnu". */
export function parseProjectText(text: string): DecorationProject {
  return projectFromParsed(JSON.parse(text));
}

export interface OpenedProject {
  doc: DecorationProject;
  /** The innermost layer, or none. */
  selectedLayerId: string | null;
  projectName: string;
}

/** What "Ouvrir" reads of the chosen file; `size` is checked before the file is read. */
export type ChosenFile = Pick<File, 'name' | 'text'> & { size?: number };

/** Reads, parses, normalises and checks a chosen file; rejects with what failed. */
export async function readProjectFile(file: ChosenFile): Promise<OpenedProject> {
  const tooLarge = fileSizeRefusal(file.size ?? 0);
  if (tooLarge) throw new Error(tooLarge);
  const doc = parseProjectText(await file.text());
  return {
    doc,
    selectedLayerId: doc.frameLayers.at(-1)?.id ?? null,
    projectName: projectNameFromFileName(file.name),
  };
}

/** What the project commands change in the workspace. */
export interface ProjectCommandEnv {
  commit(doc: DecorationProject): void;
  setSelectedLayer(id: string | null): void;
  clearItemSelection(): void;
  setProjectName(name: string): void;
  setStatus(text: string): void;
  alert(text: string): void;
}

/** "Enregistrer": true when the file was written; a cancelled dialog changes nothing. */
export async function saveProject(
  doc: DecorationProject,
  projectName: string,
  env: Pick<ProjectCommandEnv, 'setStatus' | 'alert'>,
  save: typeof defaultSaveBytes = defaultSaveBytes,
): Promise<boolean> {
  try {
    const saved = await save(projectFileBytes(doc), projectFileName(projectName), projectFileType);
    if (saved) env.setStatus(projectTexts.saved);
    return saved;
  } catch (error) {
    env.alert(projectTexts.saveFailed + errorText(error));
    return false;
  }
}

/** "Ouvrir" with the chosen file: the document is replaced only once the whole file passed. */
export async function openProject(file: ChosenFile, env: ProjectCommandEnv): Promise<boolean> {
  let opened: OpenedProject;
  try {
    opened = await readProjectFile(file);
  } catch (error) {
    env.alert(projectTexts.openFailed + errorText(error));
    return false;
  }
  env.commit(opened.doc);
  env.setSelectedLayer(opened.selectedLayerId);
  env.clearItemSelection();
  env.setProjectName(opened.projectName);
  env.setStatus(projectTexts.opened);
  return true;
}

/** "Nouveau" after the confirmation; Cancel does nothing. */
export function newProject(env: ProjectCommandEnv & { confirm(text: string): boolean }): boolean {
  if (!env.confirm(projectTexts.confirmNew)) return false;
  env.commit(blankDocument());
  env.setSelectedLayer(null);
  env.clearItemSelection();
  env.setProjectName(firstScreen.projectName);
  env.setStatus(projectTexts.created);
  return true;
}
